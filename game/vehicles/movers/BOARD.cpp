#include "game/vehicles/movers/BOARD.h"

#include <string_view>

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/TextMesh.h"

namespace game {

namespace {

constexpr int kRows = 8;
constexpr std::size_t kRowCount = kRows;

// A name entry that was never assigned counts as given, and shows as empty.
bool given(const std::optional<std::string>& name) { return !name || !name->empty(); }

void setLabel(eng::World& world, const std::string& object, std::string_view text) {
    eng::GameObject* g = world.find(object);
    if (!g) return;
    if (auto* t = g->getComponent<eng::TextMesh>()) t->text = text;
    if (auto* t = g->getComponent<eng::Text>()) t->text = text;
}

}  // namespace

void BOARD::start() {
    NAMES_ = Ranking_list::NAMES_;
    // A shorter list from the scene grows to the eight rows the board writes.
    if (RANKS_.size() < kRowCount) RANKS_.resize(kRowCount);
    for (int j = 0; j < kRows; ++j) RANKS_[j] = "";
    for (int j = 0; j < kRows; ++j)
        if (given(NAMES_[j])) RANKS_[j] = std::to_string(j + 1);
    SetData();
}

void BOARD::SetData() {
    if (RANKS_.size() < kRowCount) RANKS_.resize(kRowCount);
    for (int i = 0; i < kRows; ++i) {
        const std::string row = std::to_string(i + 1);
        const bool show = given(NAMES_[i]);
        setLabel(world(), "rank" + row, show ? RANKS_[i] + "." : "");
        setLabel(world(), "name" + row, show ? NAMES_[i].value_or("") : "");
    }
}

ENG_COMPONENT(BOARD, eng::Behaviour) {
    c.field("RANKS_", &BOARD::RANKS_);
    c.op("SetData", &BOARD::SetData);
}

}  // namespace game
