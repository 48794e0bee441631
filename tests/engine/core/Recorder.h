/*
 * Turns engine callbacks into text that tests can compare. Each callback hands its name to note(),
 * which adds "id.name" to the journal and then runs the hook, if one is set. Recorders given the
 * same journal interleave their lines in call order.
 */
#pragma once
// A behaviour that writes every callback it gets into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Register.h"

namespace test {

struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    std::string joined() const {
        std::string out;
        for (auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
    void clear() { lines.clear(); }
    // Counts whole lines only: "a.end" does not match "a.ended".
    int count(const std::string& s) const {
        int n = 0;
        for (auto& l : lines) n += l == s;
        return n;
    }
};

class Recorder : public eng::Behaviour {
public:
    // Not owned; while null, hooks still run but nothing is written.
    Journal* journal = nullptr;
    std::string id = "r";
    std::function<void(Recorder&)> onAwake, onEnableHook, onStart, onUpdate;
    int value = 0;
    float speed = 0.0f;
    std::string label;
    eng::Ref<eng::GameObject> target;
    eng::RefList<eng::GameObject> targets;

    void awake() override { note("awake", onAwake); }
    void onEnable() override { note("enable", onEnableHook); }
    void onDisable() override { note("disable", {}); }
    void start() override { note("start", onStart); }
    void update() override { note("update", onUpdate); }
    void fixedUpdate() override { note("fixed", {}); }
    void lateUpdate() override { note("late", {}); }
    void onDestroy() override { note("destroy", {}); }

    void Ping() { note("Ping", {}); }
    // The number follows the name directly, as in "r.SetValue4".
    void SetValue(int v) { value = v, note("SetValue" + std::to_string(v), {}); }
    void SetSpeed(float s) { speed = s; }
    void SetLabel(std::string s) { label = s; }

private:
    void note(const std::string& what, const std::function<void(Recorder&)>& hook) {
        // Written before the hook runs, so whatever the hook sets off appears after this line.
        if (journal) journal->add(id + "." + what);
        if (hook) hook(*this);
    }
};

}  // namespace test
