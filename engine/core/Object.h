#pragma once
#include <memory>

#include "engine/core/Ref.h"

namespace eng {

class World;

// Base of everything a handle can point at: game objects and components.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }
    // True once the object is gone; handles to it read as empty from then on.
    bool isDead() const { return anchor_->target == nullptr; }

protected:
    // Called by the world when the object is finally destroyed.
    void kill();
    friend class World;

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace eng
