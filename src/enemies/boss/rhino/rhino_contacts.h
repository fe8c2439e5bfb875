#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// On the rhino while he aims: reports that he is leaning on a wall.
class RhinoPreChargeCollisionDetectionHandler : public Component {
public:
    Callback<> ContactStayAction;

private:
    void onCollisionStay(const Collision& collision) override;
};

/// On the rhino while he charges: hurts whoever of the hero's side he runs into.
class RhinoCollisionDetectionHandler : public Component {
public:
    float DamageAmount = 20;
    /// A player or a wall has stopped him. It is given the player, or none, and the direction of the blow.
    Callback<Ref<SceneObject>, Vec3> HitRegisteredAction;

private:
    void onCollisionEnter(const Collision& collision) override;
};

/// On a player whom the rhino has hit: carries him backwards, helpless, and then removes itself.
class RhinoCollisionMovingPlayer : public Component {
public:
    float MovementTime = 0.5f;
    float MovementSpeed = 5;
    Vec3 MovementDirection;

private:
    void onStart() override;
    void onPhysicsStep() override;
    void release();

    float CurrentTime = 0;
};

}  // namespace corvane
