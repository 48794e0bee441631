/*
 * Checks the name entry screen through its buttons and input field: an empty name is refused with
 * a prompt that turns red for a while, and a name with any character in it is stored and leads on
 * to the level. The fixture opens the screen and runs one frame, so a test starts with a live
 * screen.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PickerScreen.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "game/frontend/textfield.h"

namespace picker_test {
namespace {

struct NameEntry : PickerScreen {
    void SetUp() override {
        PickerScreen::SetUp();
        open("nameentry.json");
        frame();
    }
    void type(const std::string& name) { obj("NameEntry/Name")->getComponent<eng::InputField>()->submit(name); }
    eng::Color prompt() const { return obj("NameEntry/Prompt")->getComponent<eng::Text>()->color; }
};

TEST_F(NameEntry, AnEmptyNameTurnsThePromptRedForFiveSeconds) {
    const int before = scene();
    tap("NameEntry/Ok");
    EXPECT_EQ(prompt(), eng::Color::red());
    step(4.9f);
    EXPECT_EQ(prompt(), eng::Color::red());
    step(0.2f);
    EXPECT_EQ(prompt(), eng::Color::black());
    EXPECT_FALSE(w->prefs().hasKey("USER_NAME"));
    EXPECT_TRUE(active("NameEntry/Ok"));
    EXPECT_EQ(scene(), before);
}

// Each press schedules its own return to black; the first one ends the red early.
TEST_F(NameEntry, TwoEmptyPressesThreeSecondsApart) {
    tap("NameEntry/Ok");
    step(3.0f);
    tap("NameEntry/Ok");
    step(1.9f);
    EXPECT_EQ(prompt(), eng::Color::red());
    step(0.2f);
    EXPECT_EQ(prompt(), eng::Color::black()) << "five seconds after the first press";
    // Painted green so that the second return to black is visible. The presses come at 0 and 3 s,
    // so their waits end at 5 and 8 s, and the last check is at 8.1 s.
    obj("NameEntry/Prompt")->getComponent<eng::Text>()->color = eng::Color::green();
    step(3.0f);
    EXPECT_EQ(prompt(), eng::Color::black()) << "and again five seconds after the second";
}

struct Typed {
    const char* name;
    const char* text;
};
void PrintTo(const Typed& c, std::ostream* os) { *os << c.name; }
struct AcceptsName : NameEntry, ::testing::WithParamInterface<Typed> {};

TEST_P(AcceptsName, StoresItAsTypedAndLoadsTheLevel) {
    // An earlier name is present, so the check proves that it is replaced.
    w->prefs().setString("USER_NAME", "Earlier");
    type(GetParam().text);
    tap("NameEntry/Ok");
    EXPECT_EQ(w->prefs().getString("USER_NAME"), GetParam().text);
    EXPECT_FALSE(active("NameEntry/Ok"));
    frame();
    EXPECT_EQ(scene(), 2);
}

// The labels become part of the test names, where GoogleTest does not accept spaces, so they are
// kept apart from the typed text.
INSTANTIATE_TEST_SUITE_P(Names, AcceptsName,
                         ::testing::Values(Typed{"oneSpace", " "}, Typed{"plain", "Ana"}, Typed{"untrimmed", "  Bo "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameEntry, MenuLoadsTheMainMenu) {
    tap("NameEntry/Menu");
    frame();
    EXPECT_EQ(scene(), 0);
}

}  // namespace
}  // namespace picker_test
