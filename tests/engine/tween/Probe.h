#pragma once
// A behaviour whose operations, called by name from tween callbacks, count
// their calls and run an optional hook.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Register.h"

namespace test {

class TweenProbe : public eng::Behaviour {
public:
    std::map<std::string, int> calls;
    std::map<std::string, std::function<void()>> hooks;

    void Done() { hit("Done"); }
    void Up() { hit("Up"); }
    void Down() { hit("Down"); }
    int count(const std::string& op) const {
        auto it = calls.find(op);
        return it == calls.end() ? 0 : it->second;
    }

private:
    void hit(const std::string& op) {
        ++calls[op];
        if (auto it = hooks.find(op); it != hooks.end() && it->second) it->second();
    }
};

// Has no operation the tweens name.
class Bystander : public eng::Behaviour {};

}  // namespace test
