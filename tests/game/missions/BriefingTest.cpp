// The briefing panel typing its level's mission text, one whole character at a time.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/missions/briefing/BookReadingScript.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace {

// 0.05 s is exactly four of these frames (both in binary), so the letters keep their pace exactly.
constexpr float kFrame = 0.0125f;
// Must equal the script's own pace. The tests add half of it to their times so that they read the
// text midway between two letters, not on the frame where one arrives.
constexpr float kLetter = 0.05f;

const std::string kLevel1 = "Duty Calls,Go to Police Car & Drive it to Police Station.";
// The hex escape ends at the space that follows it. A character from 0 to 9 or a to f directly
// after it would be read as part of the escape.
const std::string kLevel9 = "Load Fruits from Super Store and Deliver to Three Customers & a Caf\xC3\xA9 in City.";

struct Briefing : test::GameWorld {
    game::BookReadingScript* script = nullptr;
    eng::TextMesh* text = nullptr;

    // The default text is not empty, so a test can see that the panel clears it.
    void open(int level, const char* before = "left over") {
        gm().i_CurrentLevel = level;
        eng::GameObject* panel = w->createObject("BriefingPanel");
        eng::GameObject* story = w->createObject("StoryText", panel);
        text = story->addComponent<eng::TextMesh>();
        text->text = before;
        script = panel->addComponent<game::BookReadingScript>();
        script->storywrite = story;
    }
    void step(float s) { test::run(*w, s, kFrame); }
    void frame() { w->frame(kFrame); }
};

TEST_F(Briefing, TypingBeginsOneSecondAfterThePanelShows) {
    open(1);
    frame();
    EXPECT_EQ(text->text, "");  // cleared as the panel shows
    // Counter and Count are different things: Counter is 1 once the panel has started and must
    // stay so for typing to begin, while Count is the number of letters typed.
    EXPECT_EQ(script->Counter, 1);
    // Together with the first frame this makes 79 of the 80 frames in a second, the last moment at
    // which nothing may be typed yet.
    step(1.0f - 2 * kFrame);
    EXPECT_EQ(script->Count, 0);
    EXPECT_FALSE(w->log().contains("vbh"));
    step(2 * kFrame + kLetter / 2);
    EXPECT_TRUE(w->log().contains("vbh"));
    EXPECT_EQ(text->text, "D");
    EXPECT_EQ(kLevel1.size(), 57u);
}

TEST_F(Briefing, LettersArriveOneEvery50msAndTheTextEndsComplete) {
    open(1);
    step(1.0f + kLetter / 2);  // half a letter after the first
    for (int typed = 1; typed <= 57; ++typed) {
        EXPECT_EQ(script->Count, typed);
        // Cutting by bytes works here because the level 1 text is plain ASCII, so a letter is one
        // byte.
        EXPECT_EQ(text->text, kLevel1.substr(0, static_cast<std::size_t>(typed)));
        step(kLetter);
    }
    step(3.0f);
    EXPECT_EQ(script->Count, 57);
    EXPECT_EQ(text->text, kLevel1);  // about 1 + 0.05 x 57 s after the panel showed
}

TEST_F(Briefing, TheAccentedLetterOfLevelNineIsOneLetterNeverHalfOfOne) {
    open(9);
    const std::size_t letters = eng::utf8Length(kLevel9);
    ASSERT_EQ(letters + 1, kLevel9.size());  // "é" is two bytes
    // 600 frames are 7.5 s. The last of the 77 letters is due at 4.8 s, so the loop watches every
    // step of the typing and then some idle time.
    for (int f = 0; f < 600; ++f) {
        frame();
        for (const eng::Utf8Char& c : eng::utf8Characters(text->text))
            ASSERT_NE(c.code, eng::kReplacementChar) << "frame " << f << ": " << text->text;
    }
    EXPECT_EQ(text->text, kLevel9);
    EXPECT_EQ(script->Count, static_cast<int>(letters));
}

TEST_F(Briefing, TheStopButtonKeepsWhatIsTypedAndTypesNoMore) {
    open(1);
    step(2.0f - kLetter / 2);  // letters at 1.00, 1.05, ..., 1.95 s
    script->btnBook(7);        // the button's number is ignored
    const std::string partial = text->text;
    EXPECT_EQ(partial, kLevel1.substr(0, 20));
    step(5.0f);
    EXPECT_EQ(text->text, partial);
    EXPECT_EQ(script->Count, 20);
}

TEST_F(Briefing, TheStopButtonByNameFromTheScene) {
    open(1);
    step(1.2f);
    // Sent without an argument, although btnBook takes a number when called directly.
    script->gameObject()->sendMessage("btnBook");
    const std::string partial = text->text;
    step(3.0f);
    EXPECT_EQ(text->text, partial);
    // Rules out that the comparison above merely matched two empty strings.
    EXPECT_FALSE(partial.empty());
}

TEST_F(Briefing, LevelsWithoutATextTypeNothing) {
    for (int level : {11, 16, 0, -3}) {
        open(level);
        step(8.0f);
        EXPECT_EQ(text->text, "") << level;
        EXPECT_EQ(script->Count, 0) << level;
        // The start after one second still takes place; it just finds no text to type.
        EXPECT_TRUE(w->log().contains("vbh"));
        w->destroy(script->gameObject());
        frame();
    }
}

TEST_F(Briefing, ACounterChangedBeforeTheFirstSecondStopsTheTyping) {
    open(2);
    step(0.5f);
    script->Counter = 0;
    step(3.0f);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(script->Count, 0);
}

TEST_F(Briefing, APanelWithoutItsTextStillCountsItsLetters) {
    open(4);
    script->storywrite = nullptr;
    // Ends at 1.475 s. Letters are due at 1.00, 1.05 and so on up to 1.45 s, which makes ten.
    step(1.0f + kLetter * 9.5f);
    EXPECT_EQ(script->Count, 10);
}

}  // namespace
