/*
 * Keeps the tween table as a vector sorted by lower-case key. set and find lower the key and
 * search with the same keyLess, so lookup ignores case, and tables filled in different orders
 * compare equal entry by entry.
 */
#include "engine/tween/TweenArgs.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

std::string lower(std::string_view key) {
    std::string k(key);
    // tolower needs a value in the range of unsigned char, and a plain char may be negative.
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

bool keyLess(const std::pair<std::string, TweenValue>& e, const std::string& key) { return e.first < key; }

}  // namespace

TweenValue::TweenValue(GameObject* object) : v_(Ref<GameObject>(object)) {}

TweenArgs::TweenArgs(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) set(e.key, e.value);
}

void TweenArgs::set(std::string_view key, TweenValue value) {
    std::string k = lower(key);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), k, keyLess);
    // lower_bound stops at the first key not less than k: an equal one is overwritten, otherwise
    // inserting there keeps the order.
    if (it != entries_.end() && it->first == k) it->second = std::move(value);
    else entries_.emplace(it, std::move(k), std::move(value));
}

const TweenValue* TweenArgs::find(std::string_view key) const {
    std::string k = lower(key);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), k, keyLess);
    return it != entries_.end() && it->first == k ? &it->second : nullptr;
}

const float* TweenArgs::number(std::string_view key) const {
    const TweenValue* v = find(key);
    return v ? v->number() : nullptr;
}

bool operator==(const TweenArgs& a, const TweenArgs& b) { return a.entries_ == b.entries_; }

}  // namespace eng
