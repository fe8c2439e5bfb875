/*
 * Walks object trees to set a layer or find a name, and copies poses between scene objects and
 * `StoreTransform` values. A stored pose does not record the space it was taken in, so `SaveLocal`
 * belongs with `LoadLocal` and `SaveWorld` with `LoadWorld`.
 */
#include "state/util/scene_object_extension.h"

namespace corvane {
namespace {

StoreTransform storeOf(Vec3 position, Quat rotation, Vec3 localScale) {
    StoreTransform stored;
    stored.position = position;
    stored.rotation = rotation;
    stored.localScale = localScale;
    return stored;
}

}  // namespace

void SceneObjectExtension::SetLayerRecursively(SceneObject& obj, int layer) {
    obj.setLayer(layer);
    for (SceneObject* child : obj.childrenInPlace()) SetLayerRecursively(*child, layer);
}

Ref<SceneObject> SceneObjectExtension::FindDeepChild(SceneObject& aParent, std::string_view aName) {
    if (aParent.name() == aName) return aParent;

    // Nodes are compared when they are pushed, not when they are popped, so `aParent` needs its
    // own check above.
    std::vector<SceneObject*> pending{&aParent};
    while (!pending.empty()) {
        const auto children = pending.back()->childrenInPlace();
        pending.pop_back();
        for (SceneObject* child : children) {
            if (child->name() == aName) return child;
            pending.push_back(child);
        }
    }
    return {};
}

StoreTransform TransformSerializationExtension::SaveLocal(const SceneObject& node) {
    return storeOf(node.localPosition(), node.localRotation(), node.localScale());
}

StoreTransform TransformSerializationExtension::SaveWorld(const SceneObject& node) {
    // The position and rotation are those in the world, but under a parent of another scale the
    // same `localScale` gives another visible size.
    return storeOf(node.position(), node.rotation(), node.localScale());
}

void TransformSerializationExtension::LoadLocal(SceneObject& node, const StoreTransform& stored) {
    node.setLocalPosition(stored.position);
    node.setLocalRotation(stored.rotation);
    node.setLocalScale(stored.localScale);
}

void TransformSerializationExtension::LoadWorld(SceneObject& node, const StoreTransform& stored) {
    node.setPosition(stored.position);
    node.setRotation(stored.rotation);
    node.setLocalScale(stored.localScale);
}

}  // namespace corvane
