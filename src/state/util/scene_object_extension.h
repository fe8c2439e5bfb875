#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace corvane {

struct SceneObjectExtension {
    static void SetLayerRecursively(SceneObject& obj, int layer);

    /// The object of that name in the tree of `aParent`, active or not. Direct children come before anything below
    /// them, and later branches before earlier ones.
    static Ref<SceneObject> FindDeepChild(SceneObject& aParent, std::string_view aName);
};

/// A pose that was put aside.
struct StoreTransform {
    /// All zero, the rotation too.
    StoreTransform() = default;
    StoreTransform(float positionX, float positionY, float positionZ, float rotationX, float rotationY, float rotationZ,
                   float rotationW, float scaleX, float scaleY, float scaleZ)
        : position{positionX, positionY, positionZ},
          rotation{rotationX, rotationY, rotationZ, rotationW},
          localScale{scaleX, scaleY, scaleZ} {}

    Vec3 position;
    Quat rotation{0, 0, 0, 0};
    Vec3 localScale;
};

/// The scale is always the local one.
struct TransformSerializationExtension {
    static StoreTransform SaveLocal(const SceneObject& node);
    static StoreTransform SaveWorld(const SceneObject& node);
    static void LoadLocal(SceneObject& node, const StoreTransform& stored);
    static void LoadWorld(SceneObject& node, const StoreTransform& stored);
};

}  // namespace corvane
