#pragma once

namespace corvane {

void registerCombatTypes();

}  // namespace corvane
