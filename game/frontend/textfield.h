#pragma once
// The player name entry of the selection scene: Play keeps a typed name and
// goes to the gameplay scene; an empty name turns the prompt red for a while.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Controls.h"

namespace game {

class textfield : public eng::Behaviour {
public:
    static constexpr const char* Uname = "USER_NAME";
    static constexpr float kPromptSeconds = 5.0f;

    eng::Ref<eng::InputField> name;
    eng::Ref<eng::GameObject> okbutton;
    eng::Ref<eng::GameObject> text1;  // the prompt, with a text element

    void Play();
    void menu();
    void wait();

private:
    void tintPrompt(const eng::Color& c);
};

}  // namespace game
