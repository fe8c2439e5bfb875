#pragma once

#include "engine/scene/scene_object.h"

namespace corvane {

/// Dead or switched off, and so free to be summoned again.
bool isDown(const SceneObject& unit);
/// Brings a boss's own unit into the fight as good as new. The effect's template may be none.
void summonAt(SceneObject& unit, Vec3 point, Ref<SceneObject> effect);

}  // namespace corvane
