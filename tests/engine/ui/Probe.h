#pragma once
// Test components: a behaviour that writes down the pointer callbacks it gets,
// and a receiver whose operations bindings and messages can call by name.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Pointers.h"

namespace test {

struct Probe : eng::Behaviour {
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void note(const std::string& what) { journal->push_back(id + "." + what); }
    void onMouseDown() override { note("down"); }
    void onMouseDrag() override { note("drag"); }
    void onMouseUp() override { note("up"); }
    void onMouseUpAsButton() override { note("upAsButton"); }
    void onPointerDown(const eng::PointerEvent&) override { note("pointerDown"); }
    void onPointerUp(const eng::PointerEvent&) override { note("pointerUp"); }
    void onPointerClick(const eng::PointerEvent&) override { note("click"); }
    void onBeginDrag(const eng::PointerEvent&) override { note("beginDrag"); }
    void onDrag(const eng::PointerEvent& e) override { note("drag(" + std::to_string(int(e.delta.x)) + ")"); }
    void onEndDrag(const eng::PointerEvent&) override { note("endDrag"); }
};

// Every call is written down as "op" or "op(arg)".
struct UiReceiver : eng::Behaviour {
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Level(float v);
    void Count(int n) { calls.push_back("Count(" + std::to_string(n) + ")"); }
    void Name(std::string s) { calls.push_back("Name(" + s + ")"); }
};

}  // namespace test
