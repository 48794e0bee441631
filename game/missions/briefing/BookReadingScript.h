#pragma once
// On the briefing panel: types the level's mission text letter by letter, from
// one second after the panel shows. The panel's OK button is the level
// controller's; a stop button may end the typing early.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class BookReadingScript : public eng::Behaviour {
public:
    // The mission texts of levels 1 to 10, as the briefing shows them.
    std::vector<std::string> lineTxt = {
        "Duty Calls,Go to Police Car & Drive it to Police Station.",
        "Load Apple Crates & Deliver to Main Fruit Market in the City.",
        "Drive Quad Bike to Fruit Farm & Load Cherry Buckets.",
        "Steer To City Main Fruit Market & Load Apple Bucket.",
        "Drive and Deliver Fruits To City Fruit Market & Super Market.",
        "Load Cherry on Quad Bike from Farm & Deliver it to 2 Fruit Shops.",
        "Collect Empty Buckets from 3 points & Deliver them to Fruit Farm.",
        "Load Fruit Buckets on Cart from 2 Farmhouses and Deliver to Fruit Market, Super Store and Fruit Shop.",
        "Load Fruits from Super Store and Deliver to Three Customers & a Caf\u00e9 in City.",
        "Take Fruits from Main Fruit Market and Deliver it in Residential Area, Commercial Area & 2 Fruit Shops in "
        "City.",
    };
    eng::Ref<eng::GameObject> storywrite;  // the text mesh that shows the typed text
    int Counter = 0;                       // the typing begins only if this is 1 after the first second
    int Count = 0;                         // letters typed

    void start() override;
    // Stops the typing; what is typed stays. The argument is the button's and is ignored.
    void btnBook(int ignored);

    static constexpr float kFirstLetterDelay = 1.0f;
    static constexpr float kLetterDelay = 0.05f;

private:
    eng::RoutineHandle typing_{};
    eng::Routine type();
    void setText(const std::string& text);
    void append(std::string_view letter);
};

}  // namespace game
