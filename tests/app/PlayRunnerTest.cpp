// The play runner: scripts read or refused, controls pressed only where a
// player's finger could press them, waits and checks, and the autopilot.
#include <gtest/gtest.h>

#include "engine/core/Register.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/packages/CarRig.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "play/PlayRunner.h"
#include "support/TestWorld.h"

namespace play_test {

// Receives a button's message. It counts the calls and also logs each one, so a test can check the
// number of presses as well as the steps that look for a log line.
struct PressCounter : eng::Behaviour {
    int presses = 0;
    void Pressed() {
        ++presses;
        log().info("pressed");
    }
};

}  // namespace play_test

ENG_COMPONENT_NAMED(play_test::PressCounter, eng::Behaviour, "PlayTestPressCounter") {
    // This name must equal the string the fixture gives the button as its message; if the two
    // differed, presses would not reach the counter.
    c.op("Pressed", &play_test::PressCounter::Pressed);
}

namespace play_test {
namespace {

TEST(PlayScript, RefusesABadScriptNamingTheStep) {
    struct Case {
        const char* json;
        const char* error;  // empty: accepted
    };
    // An accepted script is either a bare list of steps or an object with "args" and "steps".
    // Errors count steps from 1, so the bad "jump" behind a good "wait" is step 2. 1e400 is too
    // large for a double and must be refused as invalid JSON, not read as infinity.
    const Case cases[] = {
        {R"([{"tap": "Hud/Ok"}, {"wait": 2}, {"expectPref": "Dollars", "equals": 500}])", ""},
        {R"({"args": ["--level", "3"], "steps": [{"drive": [1, 0, 2], "heading": 90, "radius": 2}]})", ""},
        {R"({"steps": [{"drag": {"from": [10, 10], "to": {"object": "Hud/Card"}}}]})", ""},
        {R"([{"tap": "Hud/Ok", "wait": 2}])", "step 1: a step takes one action"},
        {R"([{"wait": 1}, {"jump": 1}])", "step 2: a step needs an action"},
        {R"([{"hold": "Hud/Gas"}])", "needs \"seconds\""},
        {R"([{"wait": -1}])", "must not be negative"},
        {R"([{"tap": "Hud/Ok", "seconds": 1}])", "takes no option \"seconds\""},
        {R"([{"expectScene": 1.5}])", "whole number"},
        {R"([{"drive": [1, 2]}])", "list of 3 numbers"},
        {R"([{"expectText": "Hud/Timer"}])", "one of \"equals\" and \"contains\""},
        {R"({"args": "--level 3", "steps": []})", "list of strings"},
        {R"({"step": []})", "unknown key \"step\""},
        {R"([{"wait": 1e400}])", "not valid JSON"},
        {"[{", "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto s = play::parseScript(c.json, "t.json", error);
        if (*c.error == '\0') {
            EXPECT_TRUE(s.has_value()) << c.json << ": " << error;
        } else {
            EXPECT_FALSE(s.has_value()) << c.json;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
            // With a start of 0, rfind can match at the very beginning only, so this demands that
            // the message opens with the script's name.
            EXPECT_EQ(error.rfind("t.json: ", 0), 0u) << error;
        }
    }
}

// A head-up display: an orthographic camera in front of a sprite button.
struct PlayFixture : ::testing::Test {
    // The three pointers below lead into this world, so whoever replaces it must run SetUp() again
    // before using them.
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::GameObject* hud = nullptr;
    eng::GameObject* button = nullptr;
    PressCounter* counter = nullptr;

    void SetUp() override {
        w->service<eng::Input>();
        w->service<eng::Pointers>();
        hud = w->createObject("Hud");
        // Camera and button are children of the display and placed relative to it: the camera ends
        // up at (0, 500, -10) and the button at (3, 498, 0).
        hud->transform().setPosition({0, 500, 0});
        eng::GameObject* cam = w->createObject("Camera", hud);
        cam->transform().setLocalPosition({0, 0, -10});
        auto* c = cam->addComponent<eng::Camera>();
        c->orthographic = true;
        c->depth = 1;
        // The counter has an object of its own, so switching the button off or scaling it does not
        // touch the receiver.
        eng::GameObject* target = w->createObject("Target");
        counter = target->addComponent<PressCounter>();
        button = w->createObject("Ok", hud);
        button->transform().setLocalPosition({3, -2, 0});
        auto* box = button->addComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 1, 0.1f};
        auto* b = button->addComponent<eng::SpriteButton>();
        b->targetObject = target;
        b->clickMessage = "Pressed";
        // Gives the new components two frames to run before a script acts on them.
        test::frames(*w, 2);
    }

    // Runs a script to its end; the failure, or empty when it passed.
    std::string play(const std::string& json) {
        std::string error;
        auto s = play::parseScript(json, "t.json", error);
        // A script that does not parse fails the test here, and its error is returned as well, so
        // a caller that expects an empty failure also fails.
        EXPECT_TRUE(s) << error;
        if (!s) return error;
        play::PlayRunner r(*w, s->steps);
        // The runner gets the world's log lines through this sink, for the steps that wait for or
        // check them. The sink refers to the local runner, so it is taken off again before the
        // function returns.
        w->log().setSink([&r](const eng::LogLine& l) { r.onLog(l.text); });
        while (r.tick()) w->frame(test::kDt);
        w->log().setSink(nullptr);
        return r.failure();
    }
};

// A tap on a button that cannot be pressed is not a script failure: play() must return empty in
// each row, and the press count alone shows whether the tap got through.
TEST_F(PlayFixture, ATapPressesOnlyAControlThePlayerCouldPress) {
    struct Case {
        const char* name;
        void (*hide)(eng::GameObject& button);
        int presses;
    };
    // Each hide function changes one thing about the button. The last moves it to 15 units above
    // the camera's axis, out of view.
    const Case cases[] = {
        {"shown", [](eng::GameObject&) {}, 1},
        {"disabled", [](eng::GameObject& b) { b.getComponent<eng::SpriteButton>()->setEnabled(false); }, 0},
        {"inactive", [](eng::GameObject& b) { b.setActive(false); }, 0},
        {"scaled to nothing", [](eng::GameObject& b) { b.transform().setLocalScale({0, 0, 0}); }, 0},
        {"slid off the screen", [](eng::GameObject& b) { b.transform().setLocalPosition({0, 15, 0}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per row keeps one row's hidden button and count out of the next. The
        // framework has already run SetUp() once for this test, so it is called by hand to rebuild
        // the display and refresh the pointers.
        w = test::makeWorld();
        SetUp();
        c.hide(*button);
        EXPECT_EQ(play(R"([{"tap": "Hud/Ok"}])"), "");
        EXPECT_EQ(counter->presses, c.presses);
    }
}

TEST_F(PlayFixture, HoldKeepsTheFingerDownForGameSeconds) {
    auto* b = button->getComponent<eng::SpriteButton>();
    // Moves the message from the click to the press, so the count rises when the finger goes down
    // and lifting it adds nothing. A count of 1 then shows that the hold is one long press and not
    // a series of taps.
    b->clickMessage.clear();
    b->pressMessage = "Pressed";
    const double t0 = w->time().timeExact();
    EXPECT_EQ(play(R"([{"hold": "Hud/Ok", "seconds": 1.5}])"), "");
    EXPECT_EQ(counter->presses, 1);
    // Time passes in whole frames, so a little slack is needed: 1.45 to 1.55 s passes.
    EXPECT_NEAR(w->time().timeExact() - t0, 1.5, 0.05);
    EXPECT_FALSE(w->service<eng::Input>().getMouseButton(0)) << "the finger is lifted";
}

TEST_F(PlayFixture, WaitsAndChecksReportWhatTheySaw) {
    w->prefs().setInt("Dollars", 300);
    // Starts inactive, as the first row expects, and stays so through the table, which lets the
    // waitActive row run into its timeout.
    eng::GameObject* dialog = w->createObject("Dialog", hud, false);
    struct Case {
        const char* json;
        const char* failure;  // empty: passes
    };
    // The rows share one world, with Dollars at 300 throughout. A failure has to name the step,
    // its action and what was found, as in the second row, which wants 500 and must report 300.
    // "Money" is not stored, and comparing it with 0 must still fail, so a missing key does not
    // pass for a zero.
    const Case cases[] = {
        {R"([{"expectPref": "Dollars", "equals": 300}, {"expectInactive": "Hud/Dialog"}, {"expectActive": "Hud/Ok"}])", ""},
        {R"([{"expectPref": "Dollars", "equals": 500}])", "step 1 (expectPref \"Dollars\" equals 500): \"Dollars\" is 300"},
        {R"([{"expectPref": "Money", "equals": 0}])", "there is no key \"Money\""},
        {R"([{"wait": 0.5}, {"waitActive": "Hud/Dialog", "timeout": 2}])",
         "step 2 (waitActive \"Hud/Dialog\"): timed out after 2 s: \"Hud/Dialog\" is inactive"},
        {R"([{"expectActive": "Hud/Nothing"}])", "there is no object \"Hud/Nothing\""},
        {R"([{"waitLog": "hello", "timeout": 1}])", "timed out after 1 s: no new log lines"},
        {R"([{"key": "nokey"}])", "there is no key \"nokey\""},
        {R"([{"release": "Hud/Ok"}])", "no finger is on \"Hud/Ok\""},
    };
    for (const Case& c : cases) {
        const std::string failure = play(c.json);
        if (*c.failure == '\0') EXPECT_EQ(failure, "") << c.json;
        else EXPECT_NE(failure.find(c.failure), std::string::npos) << c.json << " gave: " << failure;
    }
    // The line that the tap brings about ends the wait.
    dialog->setActive(true);
    // expectLog must still find the line that waitLog has already matched; a wait does not use it
    // up.
    EXPECT_EQ(play(R"([{"tap": "Hud/Ok"}, {"waitLog": "pressed", "timeout": 1}, {"expectLog": "pressed"}, {"expectActive": "Hud/Dialog"}])"), "");
}

TEST_F(PlayFixture, KeysAxesAndTextGoThroughTheInputLayer) {
    auto& in = w->service<eng::Input>();
    bool backSeen = false;
    eng::GameObject* canvas = w->createObject("Canvas");
    canvas->addComponent<eng::Canvas>();
    eng::GameObject* field = w->createObject("Name", canvas);
    field->addComponent<eng::RectTransform>()->sizeDelta = {300, 60};
    field->transform().setLocalPosition({-200, 100, 0});
    auto* input = field->addComponent<eng::InputField>();
    std::string ended;
    input->onEndEdit.addListener([&](std::string s) { ended = s; });
    std::string error;
    auto s = play::parseScript(R"([{"key": "back"}, {"axis": "Throttle", "value": 0.5}, {"type": "Ann", "into": "Canvas/Name"}])",
                               "t.json", error);
    ASSERT_TRUE(s) << error;
    // Ticks the runner here and not through play(), because the back key has to be looked at after
    // each frame.
    play::PlayRunner r(*w, s->steps);
    while (r.tick()) {
        w->frame(test::kDt);
        // A key counts as going down for a moment only, so the answer is gathered over the frames;
        // a single look after the loop could miss it.
        backSeen = backSeen || in.getKeyDown(eng::kBackKey);
    }
    EXPECT_EQ(r.failure(), "");
    EXPECT_TRUE(backSeen);
    // The axis keeps its value after the script has ended, since no step sets it back.
    EXPECT_FLOAT_EQ(in.getAxis("Throttle"), 0.5f);
    EXPECT_EQ(input->text, "Ann");
    // The end-edit event and the lost focus show that the typing step also finishes the entry,
    // beyond filling in the text.
    EXPECT_EQ(ended, "Ann");
    EXPECT_FALSE(input->isFocused());
}

TEST_F(PlayFixture, ADragMovesTheMouseTheGameReads) {
    // Screen positions given as numbers are used as they are, so the mouse must rest on (400, 300)
    // afterwards with its button up.
    EXPECT_EQ(play(R"([{"drag": {"from": [100, 100], "to": [400, 300], "seconds": 0.5}}])"), "");
    const eng::Vec3 m = w->service<eng::Input>().mousePosition();
    EXPECT_FLOAT_EQ(m.x, 400.0f);
    EXPECT_FLOAT_EQ(m.y, 300.0f);
    EXPECT_FALSE(w->service<eng::Input>().getMouseButton(0));
}

TEST(Autopilot, DrivesTheCarToAPointByItsInputsAndStops) {
    struct Case {
        const char* json;
        eng::Vec3 target;
        float heading;  // degrees wanted on arrival, or 999 for any
    };
    // The points lie ahead, ahead to one side and behind the start, so the car must also turn
    // round. The last row asks for a heading on arrival too.
    const Case cases[] = {
        {R"([{"drive": [0, 0, 60], "radius": 3, "timeout": 40}])", {0, 0, 60}, 999},
        {R"([{"drive": [40, 0, 30], "radius": 3, "timeout": 40}])", {40, 0, 30}, 999},
        {R"([{"drive": [-30, 0, -40], "radius": 4, "timeout": 60}])", {-30, 0, -40}, 999},
        {R"([{"drive": [30, 0, 50], "heading": 90, "radius": 4, "timeout": 60}])", {30, 0, 50}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto w = test::makeWorld();
        rig::ground(*w);
        rig::Car car = rig::car(*w, {0, 0, 0});
        // Half a second lets the car come to rest on the ground before the autopilot takes over.
        test::run(*w, 0.5f);
        std::string error;
        auto s = play::parseScript(c.json, "t.json", error);
        ASSERT_TRUE(s) << error;
        play::PlayRunner r(*w, s->steps);
        while (r.tick()) w->frame(test::kDt);
        EXPECT_EQ(r.failure(), "");
        const eng::Vec3 p = car.root->transform().position();
        // Measured on the ground plane, without height. The limit of 6 is wider than the scripts'
        // radius of 3 or 4, which leaves room for the car to roll on while it stops.
        EXPECT_LT(glm::length(eng::Vec2(p.x - c.target.x, p.z - c.target.z)), 6.0f);
        EXPECT_LT(glm::length(car.body->velocity()), 1.0f) << "it stopped";
        // 999 is outside the -180 to 180 degrees that atan2 can give, so it cannot be mistaken for
        // a wanted heading.
        if (c.heading != 999) {
            const eng::Vec3 f = car.root->transform().forward();
            // With x first, atan2 gives 0 along +z and 90 along +x: a forward of (1, 0, 0) reads
            // 90, and 65 to 115 passes.
            EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), c.heading, 25.0f);
        }
        // An axis keeps its last value, so throttle left on at the end would drive the car away
        // again.
        EXPECT_FLOAT_EQ(w->service<eng::Input>().getAxis("Throttle"), 0.0f) << "the pedals are let go";
    }
}

TEST(Autopilot, FailsWithWhereTheVehicleGotTo) {
    auto w = test::makeWorld();
    rig::ground(*w);
    rig::car(*w, {0, 0, 0});
    std::string error;
    // 500 units in 3 s is out of the car's reach, so the step has to time out, and the message
    // must name the vehicle and give its position.
    auto s = play::parseScript(R"([{"drive": [0, 0, 500], "timeout": 3}])", "t.json", error);
    ASSERT_TRUE(s) << error;
    play::PlayRunner r(*w, s->steps);
    while (r.tick()) w->frame(test::kDt);
    EXPECT_NE(r.failure().find("timed out after 3 s: \"Car\" at ["), std::string::npos) << r.failure();

    auto none = test::makeWorld();
    // The same steps in a world without a car must fail for that reason and not with the timeout
    // message.
    play::PlayRunner nothing(*none, s->steps);
    while (nothing.tick()) none->frame(test::kDt);
    EXPECT_NE(nothing.failure().find("there is no vehicle to drive"), std::string::npos) << nothing.failure();
}

}  // namespace
}  // namespace play_test
