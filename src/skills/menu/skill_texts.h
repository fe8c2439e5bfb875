#pragma once

#include <string>

#include "engine/core/color.h"

namespace corvane {

class Skill;

/// Eight upper-case hexadecimal digits, RRGGBBAA, for a text's colour tag.
std::string rgbaHex(Color color);
/// What unlocks a skill that neither a level nor trophies unlock: the long form of its condition.
std::string unlockConditionText(const Skill& skill);
/// "Unlocks at level 12", for a skill that a level unlocks.
std::string unlockLevelText(const Skill& skill);

}  // namespace corvane
