#pragma once
// The tween parameter table: key/value pairs such as
//   eng::TweenArgs{{"y", 0.0f}, {"speed", 6}, {"easetype", eng::EaseType::easeOutBack},
//                  {"islocal", true}, {"oncomplete", "ads"}, {"oncompletetarget", gameObject()}}
// Keys are matched without regard to case and every number is kept as a float.
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;

// The order is fixed, like the curves': pingPong is loop mode 2.
enum class LoopType : std::uint8_t { none, loop, pingPong };

// One value of the table: a number, a flag, a name, a point, a curve, a loop mode or an object.
class TweenValue {
public:
    template <class N>
        requires(std::is_arithmetic_v<N> && !std::same_as<N, bool>)
    TweenValue(N number) : v_(static_cast<float>(number)) {}
    TweenValue(bool flag) : v_(flag) {}
    TweenValue(const char* text) : v_(std::string(text)) {}
    TweenValue(std::string text) : v_(std::move(text)) {}
    TweenValue(const Vec3& point) : v_(point) {}
    TweenValue(EaseType curve) : v_(curve) {}
    TweenValue(LoopType mode) : v_(mode) {}
    TweenValue(GameObject* object);
    TweenValue(Ref<GameObject> object) : v_(std::move(object)) {}

    // Each returns null when the value holds something else.
    const float* number() const { return std::get_if<float>(&v_); }
    const bool* flag() const { return std::get_if<bool>(&v_); }
    const std::string* text() const { return std::get_if<std::string>(&v_); }
    const Vec3* point() const { return std::get_if<Vec3>(&v_); }
    const EaseType* curve() const { return std::get_if<EaseType>(&v_); }
    const LoopType* loopMode() const { return std::get_if<LoopType>(&v_); }
    const Ref<GameObject>* object() const { return std::get_if<Ref<GameObject>>(&v_); }

    friend bool operator==(const TweenValue& a, const TweenValue& b) { return a.v_ == b.v_; }

private:
    std::variant<float, bool, std::string, Vec3, EaseType, LoopType, Ref<GameObject>> v_;
};

class TweenArgs {
public:
    struct Entry {
        std::string key;
        TweenValue value;
    };

    TweenArgs() = default;
    // A key given twice keeps its last value.
    TweenArgs(std::initializer_list<Entry> entries);

    void set(std::string_view key, TweenValue value);
    const TweenValue* find(std::string_view key) const;
    const float* number(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }

    // Same keys with the same values, in any order.
    friend bool operator==(const TweenArgs& a, const TweenArgs& b);

private:
    // Sorted by lower-case key.
    std::vector<std::pair<std::string, TweenValue>> entries_;
};

}  // namespace eng
