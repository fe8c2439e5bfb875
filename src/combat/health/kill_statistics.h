#pragma once

#include <string_view>

namespace corvane {

class SceneObject;

/// The source that the hero's own damage is credited to: the name of the equipped weapon's row.
std::string_view equippedWeaponSource();

/// Advances the trophies for the death of a hostile unit. Bosses and elites count whoever killed them.
void recordKillTrophies(const SceneObject& victim, bool byHero, std::string_view source);

}  // namespace corvane
