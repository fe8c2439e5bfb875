#pragma once

#include "state/game_data.h"

namespace corvane {

/// The row of the class table that the profile has equipped, which also decides what robot the hero has.
inline const PlayerClassAndSkillConfig& equippedClass() {
    const GameData& hub = *GameData::Instance();
    return hub.PlayerClassesAndSkills.at(static_cast<std::size_t>(hub.GetCorvaneClassEquipped()));
}

}  // namespace corvane
