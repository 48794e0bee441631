#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

// Walks its object over the navigation mesh (NavMesh) toward a destination,
// around what is in the way, at up to `speed` metres a second, turned the way
// it goes. Moving the object by code puts the agent there.
class NavAgent : public Behaviour {
public:
    NavAgent() = default;
    // A copy has the same settings and destination and finds its own place.
    NavAgent(const NavAgent& o)
        : Behaviour(o), speed(o.speed), acceleration(o.acceleration), radius(o.radius), height(o.height),
          destination_(o.destination_), hasDestination_(o.hasDestination_) {}

    float speed = 3.5f;
    float acceleration = 8.0f;
    float radius = 0.5f;
    float height = 2.0f;

    // Sets out for `p` (or the nearest point of the mesh to it); false when
    // there is no mesh near it. A destination set before the agent stands on
    // the mesh is kept for when it does.
    bool setDestination(const Vec3& p);
    // Stops where it is.
    void stop();
    Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    // Metres left along the path; 0 without a destination.
    float remainingDistance() const;
    // True while the agent stands on the navigation mesh.
    bool isOnMesh() const { return slot_ >= 0; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavMesh;
    Vec3 destination_{0, 0, 0};
    bool hasDestination_ = false;
    bool destinationSent_ = false;
    int slot_ = -1;          // in the crowd
    Vec3 placedAt_{0, 0, 0};  // where the crowd last put the object
    float sentSpeed_ = -1, sentAcceleration_ = -1, sentRadius_ = -1, sentHeight_ = -1;
};

}  // namespace eng
