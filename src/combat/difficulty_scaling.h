#pragma once

namespace corvane {

/// The factors that the running mission or match puts on a unit, as far as the unit opts in: the difficulty, and the
/// balance for matches with bot players.
float healthScaling(bool withDifficulty, bool inMultiplayer);
float damageScaling(bool withDifficulty, bool inMultiplayer);

}  // namespace corvane
