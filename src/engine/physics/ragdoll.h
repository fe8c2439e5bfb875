#pragma once

#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

struct RagdollBone {
    static void describe(Type<RagdollBone>& type);

    /// An object anywhere below the ragdoll.
    std::string name;
    /// The bone is a box of this size, or a sphere when it has a radius.
    Vec3 size{0.2f, 0.2f, 0.2f};
    float radius = 0;
    Vec3 center;
    float mass = 1;
    /// Degrees that the bone can bend and twist against the nearest listed bone above it.
    float swing = 50;
    float twist = 20;
};

/// Gives each listed bone a collider, switched off, and a body jointed to the bone above it. A bone goes limp while its
/// collider is on, and goes back to the pose it had when that is switched off again. The bones do not hit each other.
class Ragdoll : public Component {
public:
    static void describe(Type<Ragdoll>& type);

private:
    void onCreate() override;

    std::vector<RagdollBone> bones;
    /// The bones are put on this layer; with none they keep theirs.
    std::string layer;
};

}  // namespace corvane
