#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// The id of a skill, upgrade type or trophy: "HomingMissiles" gives "HOMING_MISSILES".
std::string idFromAssetName(std::string_view name);

}  // namespace corvane
