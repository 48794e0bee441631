/*
 * Types one mission text into a text mesh from a routine. start resets the counters, clears the
 * mesh and launches type, and keeps the handle that btnBook needs to stop it. The level is read
 * only after the first delay.
 */
#include "game/missions/briefing/BookReadingScript.h"

#include "engine/core/Register.h"
#include "engine/core/Utf8.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/state/GameManager.h"

namespace game {

void BookReadingScript::start() {
    Counter = 1;
    Count = 0;
    setText("");
    typing_ = startRoutine(type());
}

void BookReadingScript::btnBook(int) { stopRoutine(typing_); }

eng::Routine BookReadingScript::type() {
    co_await eng::seconds(kFirstLetterDelay);
    log().info("vbh");
    // Read after the delay, so changing Counter during the first second cancels the typing.
    if (Counter != 1) co_return;
    // Levels without a text of their own (outside 1 to 10) type nothing.
    const int k = GameManager::Instance().i_CurrentLevel - 1;
    // Level 10 gives index 9, the last of the ten default texts; level 11 gives 10 and ends here.
    if (k < 0 || k >= static_cast<int>(lineTxt.size())) co_return;
    // A copy, so the loop, which is suspended between letters, does not depend on lineTxt staying
    // unchanged.
    const std::string text = lineTxt[static_cast<std::size_t>(k)];
    // A letter is a whole character, never a part of its bytes ("é" of text 9).
    for (const eng::Utf8Char& letter : eng::utf8Characters(text)) {
        ++Count;
        append(letter.bytes);
        // At 0.05 s a letter, 20 letters take about a second.
        co_await eng::seconds(kLetterDelay);
    }
}

void BookReadingScript::setText(const std::string& text) {
    if (!storywrite) return;
    if (auto* mesh = storywrite->getComponent<eng::TextMesh>()) mesh->text = text;
}

void BookReadingScript::append(std::string_view letter) {
    if (!storywrite) return;
    if (auto* mesh = storywrite->getComponent<eng::TextMesh>()) mesh->text += letter;
}

ENG_COMPONENT(BookReadingScript, eng::Behaviour) {
    c.field("lineTxt", &BookReadingScript::lineTxt);
    c.field("storywrite", &BookReadingScript::storywrite);
    c.field("Counter", &BookReadingScript::Counter);
    c.field("Count", &BookReadingScript::Count);
    c.op("btnBook", &BookReadingScript::btnBook);
}

}  // namespace game
