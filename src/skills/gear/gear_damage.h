#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace corvane {

class HealthHandler;
class Skill;

/// What a versus match multiplies the damage of that remote resource's gear by; 1 anywhere else.
float versusDamageFactor(std::string_view gearRemoteId);
/// The skill's damage at the profile's level, whoever uses the gear, with that factor.
float gearDamage(const Skill& skill, std::string_view gearRemoteId);

/// The unit's health, if gear of that owner may hurt it: it is hostile, and not the owner.
Ref<HealthHandler> hostileHealthOf(const SceneObject& unit, Ref<SceneObject> owner);
/// The nearest such unit that is alive; of equals, the one that was registered first.
Ref<SceneObject> nearestHostile(Vec3 position, float maxDistance, Ref<SceneObject> owner);

}  // namespace corvane
