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

}  // namespace corvane
