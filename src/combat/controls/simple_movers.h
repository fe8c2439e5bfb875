#pragma once

#include "engine/scene/component.h"

// Two plain ways to get about a scene that has no hero, for trying out maps and props.

namespace corvane {

class RigidBody;

/// Walks its body to wherever the mouse button is held.
class ClickToMove : public Component {
public:
    /// What all such walkers share.
    struct Shared {
        /// Either keeps them from walking.
        bool attack = false, die = false;
        /// Also keeps them from following the cursor.
        bool busy = false;
        Vec3 cursorPosition;
    };

    static void describe(Type<ClickToMove>& type);
    static Shared& shared();

private:
    void onStart() override;
    void onUpdate() override;

    void walk();

    float speed = 5;
    Ref<RigidBody> controller;
    Vec3 position;
};

/// Steps over a grid with the up and down keys, and turns with the left and right ones.
class AvatarMovement : public Component {
public:
    static void describe(Type<AvatarMovement>& type);

private:
    void onUpdate() override;

    void step(Vec3 direction);

    int cellSize = 1;
};

}  // namespace corvane
