/*
 * Prepares the bones of a ragdoll when the component is created. It looks up each listed bone by
 * name below its object, adds a collider and a body unless a body is there already, and then ties
 * that body to this ragdoll with its joint limits.
 */
#include "engine/physics/ragdoll.h"

#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

/// Limbs flop for ever without it.
constexpr float kBoneAngularDrag = 4;
constexpr float kBoneDrag = 0.3f;

Collider& addCollider(SceneObject& object, const RagdollBone& bone) {
    // A radius above zero wins, and `size` is then ignored.
    if (bone.radius > 0) {
        const Ref<SphereCollider> sphere = object.add<SphereCollider>();
        sphere->setRadius(bone.radius);
        return *sphere;
    }
    const Ref<BoxCollider> box = object.add<BoxCollider>();
    box->setSize(bone.size);
    return *box;
}

RigidBody& addParts(SceneObject& object, const RagdollBone& bone) {
    Collider& collider = addCollider(object, bone);
    collider.setCenter(bone.center);
    collider.setEnabled(false);

    const Ref<RigidBody> body = object.add<RigidBody>();
    body->setMass(bone.mass);
    body->drag = kBoneDrag;
    body->angularDrag = kBoneAngularDrag;
    return *body;
}

}  // namespace

void RagdollBone::describe(Type<RagdollBone>& type) {
    DESCRIBE_FIELDS(type, name, size, radius, center, mass, swing, twist);
}

void Ragdoll::describe(Type<Ragdoll>& type) { DESCRIBE_FIELDS(type, bones, layer); }

void Ragdoll::onCreate() {
    for (const RagdollBone& bone : bones) {
        const Ref<SceneObject> part = object().findChild("**/" + bone.name);
        // Bones earlier in the list have already been set up when this throws.
        if (!part) throw std::runtime_error("The ragdoll has no bone named \"" + bone.name + "\"");

        if (!layer.empty()) part->setLayer(Layers::indexOf(layer));

        // A copy of a living ragdoll has its parts already.
        const Ref<RigidBody> existing = part->find<RigidBody>();
        // The link is written for an existing body too, so that it names this ragdoll. Such a body
        // keeps its own mass, drag and collider. Limits are stored in radians: a swing of 50
        // degrees becomes about 0.87.
        physics::Body::of(existing ? *existing : addParts(*part, bone)).bone = {
            .ragdoll = handle(), .swing = bone.swing * kDegToRad, .twist = bone.twist * kDegToRad};
    }
}

}  // namespace corvane
