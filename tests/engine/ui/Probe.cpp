/*
 * Defines the receiver's float operation and registers all four operations under the names that
 * bindings and messages use.
 */
#include "Probe.h"

#include <fmt/format.h>

#include "engine/core/Register.h"

void test::UiReceiver::Level(float v) { calls.push_back(fmt::format("Level({})", v)); }

ENG_COMPONENT_NAMED(test::UiReceiver, eng::Behaviour, "UiReceiver") {
    c.op("Ping", &test::UiReceiver::Ping);
    c.op("Level", &test::UiReceiver::Level);
    c.op("Count", &test::UiReceiver::Count);
    c.op("Name", &test::UiReceiver::Name);
}
