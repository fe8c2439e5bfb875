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
