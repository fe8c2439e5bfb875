#pragma once

#include <concepts>
#include <string_view>

#include "engine/scene/component.h"

namespace corvane {

/// The template at a resource path: built once, shared, and never active. None when the path holds none; a broken
/// file logs an error too.
Ref<SceneObject> loadTemplate(std::string_view path);

/// Copies a template or a live object, with the described fields of its components; references within the original
/// lead to the same place within the copy. The copy keeps its local pose and is named "name(Clone)". If it is active,
/// `onCreate` and `onEnable` run inside this call.
Ref<SceneObject> instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
/// The same, at a pose in the world.
Ref<SceneObject> instantiate(Ref<SceneObject> original, const Vec3& position, const Quat& rotation = {},
                             Ref<SceneObject> parent = {});

/// Copies the object of a component and gives the copy's first component of that class.
template <std::derived_from<Component> T, class... Placement>
Ref<T> instantiate(Ref<T> original, Placement&&... placement) {
    const Ref<SceneObject> copy = instantiate(original->object(), std::forward<Placement>(placement)...);
    return copy ? copy->find<T>() : Ref<T>();
}

/// What an object reference in content means: nothing, a path from `from` (".", "./Child", "../Sibling", "./**/Bone"),
/// a path from the top of the scene ("/Canvas/Popup"), or a template's resource path. Throws `DataError`.
Ref<SceneObject> objectFromContent(const DataNode& reference, SceneObject* from);

}  // namespace corvane
