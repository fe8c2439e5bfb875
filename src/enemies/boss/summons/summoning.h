#pragma once

#include "engine/scene/scene_object.h"

namespace corvane {

/// Dead or switched off, and so free to be summoned again.
bool isDown(const SceneObject& unit);
bool isDead(const SceneObject& unit);
/// Brings a boss's own unit into the fight at full health; nothing else of it is reset. The effect's template may be
/// none.
void summonAt(SceneObject& unit, Vec3 point, Ref<SceneObject> effect);

}  // namespace corvane
