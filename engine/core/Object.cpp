/*
 * Each object, copies included, gets its own anchor with a fresh generation number; clearing the
 * anchor's target empties the handles that share it.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace eng {

namespace {
std::uint64_t nextGeneration() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

Object::Object() : anchor_(std::make_shared<detail::Anchor>()) {
    anchor_->target = this;
    anchor_->generation = nextGeneration();
}

Object::Object(const Object&) : Object() {}

Object::~Object() { kill(); }

void Object::kill() { anchor_->target = nullptr; }

}  // namespace eng
