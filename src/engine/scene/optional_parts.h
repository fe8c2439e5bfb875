#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Switches a part that content may leave out, or that may be gone by now.
inline void setActiveIfAny(Ref<SceneObject> part, bool on) {
    if (part) part->setActive(on);
}

/// The same for the object that a component is on.
inline void setActiveIfAny(Ref<Component> part, bool on) {
    if (part) part->object().setActive(on);
}

/// Refused for a component with a `setActive` of its own, since it would be unclear which of the two is meant.
template <std::derived_from<Component> T>
    requires requires(T& part) { part.setActive(true); }
void setActiveIfAny(Ref<T> part, bool on) = delete;

}  // namespace corvane
