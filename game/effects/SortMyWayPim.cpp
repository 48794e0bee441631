#include "game/effects/SortMyWayPim.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/Register.h"
#include "engine/core/Utf8.h"

namespace game {

namespace {

constexpr int kNoCode = -1;  // a name shorter than three characters: outside every range

// The first three UTF-16 code units of a UTF-8 name.
std::array<int, 3> firstCodes(const std::string& name) {
    std::array<int, 3> codes{kNoCode, kNoCode, kNoCode};
    std::size_t at = 0, n = 0;
    eng::Utf8Char c;
    while (n < codes.size() && eng::nextUtf8(name, at, c)) {
        char16_t units[2];
        const int count = eng::utf16Units(c.code, units);
        for (int k = 0; k < count && n < codes.size(); ++k) codes[n++] = units[k];
    }
    return codes;
}

}  // namespace

void SortMyWayPim::start() {
    total_length = static_cast<int>(gameObject()->children().size());
    const auto n = static_cast<std::size_t>(total_length);
    array1.assign(n, {});
    array2.assign(n, kNoCode);
    array3.assign(n, kNoCode);
    array4.assign(n, kNoCode);
    gameOBJS.clear();
    gameOBJS.resize(n);
    log().infof("{}", total_length);
    invoke("sorter_alpha", 0.5f);
    invoke("sorter_alpha_next2", 5);
}

void SortMyWayPim::sorter_alpha() {
    for (int k = 0; k < total_length; ++k) {
        // The count is this object's own; `fromThis` may have fewer children.
        eng::GameObject* child = fromThis ? fromThis->child(k) : nullptr;
        if (!child) continue;
        const auto i = static_cast<std::size_t>(k);
        array1[i] = child->name();
        const std::array<int, 3> codes = firstCodes(child->name());
        array2[i] = codes[0];
        array3[i] = codes[1];
        array4[i] = codes[2];
        gameOBJS.set(i, child);
    }
}

void SortMyWayPim::sorter_alpha_next2() {
    // Every code within range, ordered by the three codes and, for equal codes, by child index:
    // the same moves in the same order as a pass per code triple over the children.
    auto inRange = [&](int c) { return c >= min_ACCII && c < max_ACCII; };
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < static_cast<std::size_t>(total_length) && k < array2.size(); ++k)
        if (inRange(array2[k]) && inRange(array3[k]) && inRange(array4[k])) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(array2[a], array3[a], array4[a]) < std::tie(array2[b], array3[b], array4[b]);
    });
    for (std::size_t k : order) {
        eng::GameObject* child = gameOBJS.at(static_cast<std::ptrdiff_t>(k));
        if (!child) continue;
        if (eng::GameObject* parent = world().find(NameOfParent)) child->setParent(parent);
    }
}

ENG_COMPONENT(SortMyWayPim, eng::Behaviour) {
    c.field("fromThis", &SortMyWayPim::fromThis);
    c.field("NameOfParent", &SortMyWayPim::NameOfParent);
    c.field("min_ACCII", &SortMyWayPim::min_ACCII);
    c.field("max_ACCII", &SortMyWayPim::max_ACCII);
    c.op("sorter_alpha", &SortMyWayPim::sorter_alpha);
    c.op("sorter_alpha_next2", &SortMyWayPim::sorter_alpha_next2);
}

}  // namespace game
