#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/quat.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace corvane {

struct CastHit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    /// How far the ray or shape travelled.
    float distance = 0;

    SceneObject& object() const { return collider->object(); }
};

/// Questions to the world of colliders, answered for where everything is right now.
///
/// A cast ignores the colliders that it starts in, and hits triggers. Its direction may have any length; a zero one
/// hits nothing. The `...All` forms give one hit per collider, nearest first.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    static constexpr int kIgnoreCastsLayer = 2;
    static constexpr LayerMask kDefaultMask{~(1u << kIgnoreCastsLayer)};

    static std::optional<CastHit> raycast(const Ray& ray, float length = kInfinity, LayerMask mask = kDefaultMask);
    static std::vector<CastHit> raycastAll(const Ray& ray, float length = kInfinity, LayerMask mask = kDefaultMask);

    static std::optional<CastHit> sphereCast(const Ray& path, float radius, float length = kInfinity,
                                             LayerMask mask = kDefaultMask);
    static std::vector<CastHit> sphereCastAll(const Ray& path, float radius, float length = kInfinity,
                                              LayerMask mask = kDefaultMask);

    /// The box lies along the world axes.
    static std::optional<CastHit> boxCast(const Ray& path, Vec3 halfExtents, float length = kInfinity,
                                          LayerMask mask = kDefaultMask);
    static std::vector<CastHit> boxCastAll(const Ray& path, Vec3 halfExtents, float length = kInfinity,
                                           LayerMask mask = kDefaultMask);

    /// The colliders that touch or lie in a sphere, nearest first.
    static std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, LayerMask mask = kDefaultMask);

    /// Whether colliders of two layers meet, as bodies and as triggers. It starts as Layers.yaml says, and a change
    /// outlasts the scene. Casts pay no attention to it.
    static bool layersCollide(int first, int second);
    static void setLayersCollide(int first, int second, bool collide);
};

void registerPhysicsTypes();

}  // namespace corvane
