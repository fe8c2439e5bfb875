#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace corvane {

/// How anything that moves by itself is steered. Its owner sets `speed`, gives it a target and asks it questions; the
/// handler does the moving.
class MovementHandler : public Component {
public:
    static void describe(Type<MovementHandler>& type);

    virtual bool hasReachedTarget() const = 0;
    virtual bool hasTarget() const = 0;
    /// None drops the target.
    virtual void setTarget(Ref<SceneObject> /*target*/) {}
    virtual void setTarget(Vec3 /*point*/) {}
    virtual bool isMoving() const { return true; }
    virtual Vec3 getDirectionVector() const = 0;
    /// In seconds.
    virtual float getTimeToTarget() const = 0;

    /// Units a second.
    float speed = 0;
    /// The point that it is heading for.
    std::optional<Vec3> movementVector;
};

}  // namespace corvane
