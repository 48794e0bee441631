/*
 * Checks the messages a sprite button sends to its target on press, release and click, each naming
 * an operation and perhaps carrying an argument. The fixture loads one scene with a button for
 * each form of argument, and its click helper returns what the receiver recorded. Other tests copy
 * a button or a whole panel to see that arguments come along and that object references follow the
 * copy. The last one gives the loader malformed messages and expects the error to name the place.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/World.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "support/TestWorld.h"

using Calls = std::vector<std::string>;
using test::UiReceiver;

namespace {

// Old bare names and messages with an argument side by side, as scenes write them.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Receiver", "components": [ { "type": "UiReceiver" } ] },
  { "name": "Panel", "children": [
    { "name": "Card", "components": [ { "type": "UiReceiver" } ] },
    { "name": "Bare", "components": [ { "type": "SpriteButton", "fields": { "targetObject": "Receiver",
        "pressMessage": "Ping", "clickMessage": "Count" } } ] },
    { "name": "Mode3", "components": [ { "type": "SpriteButton", "fields": { "targetObject": "Receiver",
        "pressMessage": { "op": "Name", "arg": "down" }, "releaseMessage": { "op": "Level", "arg": 0.5 },
        "clickMessage": { "op": "Count", "arg": 3 } } } ] },
    { "name": "Flag", "components": [ { "type": "SpriteButton", "fields": { "targetObject": "Receiver",
        "clickMessage": { "op": "Count", "arg": true } } } ] },
    { "name": "NoArg", "components": [ { "type": "SpriteButton", "fields": { "targetObject": "Receiver",
        "clickMessage": { "op": "Ping" } } } ] },
    { "name": "Wrong", "components": [ { "type": "SpriteButton", "fields": { "targetObject": "Receiver",
        "clickMessage": { "op": "Count", "arg": "three" } } } ] } ] } ] })";

struct SpriteMessages : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<eng::World> w = test::makeWorld();
    UiReceiver* recv = nullptr;

    void SetUp() override {
        dir.write("buttons.json", kScene);
        std::string error;
        // A failed load ends SetUp here, before the lookup below would use an object that is not
        // there.
        ASSERT_TRUE(w->loadSceneFile(dir.file("buttons.json"), &error)) << error;
        recv = w->find("Receiver")->getComponent<UiReceiver>();
    }
    // The record is cleared first and returned by value, so a result holds the calls of this click
    // alone and is not changed by the next one.
    Calls click(eng::GameObject* button) {
        recv->calls.clear();
        w->service<eng::Pointers>().click(button);
        w->frame(test::kDt);
        return recv->calls;
    }
    eng::GameObject* button(const char* name) { return w->find("Panel")->childByName(name); }
};

TEST_F(SpriteMessages, CarryTheirArgumentToTheTarget) {
    // Bare sets no release message, so only the press and the click report. Count needs a number
    // and gets 0 when none is sent.
    EXPECT_EQ(click(button("Bare")), (Calls{"Ping", "Count(0)"})) << "a bare name sends no argument";
    EXPECT_EQ(click(button("Mode3")), (Calls{"Name(down)", "Level(0.5)", "Count(3)"}));
    // A true is accepted where an int is wanted and arrives as 1.
    EXPECT_EQ(click(button("Flag")), Calls{"Count(1)"});
    EXPECT_EQ(click(button("NoArg")), Calls{"Ping"});
}

TEST_F(SpriteMessages, AnArgumentOfTheWrongKindCallsNothing) {
    // Count wants an int and the message carries text. The call is dropped altogether, not made
    // with 0 as for a message without an argument.
    EXPECT_TRUE(click(button("Wrong")).empty());
}

TEST_F(SpriteMessages, CopiesSendTheirArgumentAndDisabledButtonsNothing) {
    eng::GameObject* copy = w->instantiate(*button("Mode3"));
    // The target lies outside the copied button, so the copy's messages land in the same receiver
    // as the original's.
    EXPECT_EQ(click(copy), (Calls{"Name(down)", "Level(0.5)", "Count(3)"}));
    copy->getComponent<eng::SpriteButton>()->setEnabled(false);
    EXPECT_TRUE(click(copy).empty());
}

// An object argument points into a copy of the hierarchy that holds it.
TEST_F(SpriteMessages, AnObjectArgumentFollowsACopy) {
    eng::GameObject* panel = w->find("Panel");
    auto* b = panel->childByName("Bare")->getComponent<eng::SpriteButton>();
    eng::GameObject* card = panel->childByName("Card");
    // Card is a child of the panel, so copying the panel has to turn this reference towards the
    // new Card.
    b->clickMessage = eng::SpriteMessage("Name", eng::Ref<eng::GameObject>(card));
    eng::GameObject* copy = w->instantiate(*panel);
    auto* copied = copy->childByName("Bare")->getComponent<eng::SpriteButton>();
    // The argument is a variant, and get_if gives null if the copy holds another kind; the
    // assertion stops the test before that null is used.
    const auto* arg = std::get_if<eng::Ref<eng::GameObject>>(&copied->clickMessage.arg);
    ASSERT_NE(arg, nullptr);
    EXPECT_EQ(arg->get(), copy->childByName("Card"));
}

TEST(SpriteMessageScenes, ABadMessageNamesItsPlace) {
    struct Case {
        const char* message;
        const char* place;
    };
    // In order: no operation, a list as argument, an unknown key, an object that does not exist, a
    // value and an object together, and a bare number in place of a message. The last two concern
    // the message as a whole, so their place names no field.
    const Case cases[] = {
        {R"({ "arg": 1 })", "clickMessage.op"},
        {R"({ "op": "Count", "arg": [1] })", "clickMessage.arg"},
        {R"({ "op": "Count", "when": 1 })", "clickMessage.when"},
        {R"({ "op": "Count", "object": "Nowhere" })", "clickMessage.object"},
        {R"({ "op": "Count", "arg": 1, "object": "Receiver" })", "clickMessage"},
        {"3", "clickMessage"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        // The button's own object is called Receiver, so targetObject can be found and the message
        // is the only mistake in the file.
        dir.write("bad.json", std::string(R"({ "objects": [ { "name": "Receiver", "components": [ { "type": "SpriteButton",
            "fields": { "targetObject": "Receiver", "clickMessage": )") + c.message + "} } ] } ] }");
        auto w = test::makeWorld();
        std::string error;
        EXPECT_FALSE(w->loadSceneFile(dir.file("bad.json"), &error)) << c.message;
        EXPECT_NE(error.find(c.place), std::string::npos) << error;
    }
}

}  // namespace
