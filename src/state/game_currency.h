#pragma once

#include "engine/core/enum.h"

namespace corvane {

CORVANE_ENUM(GameCurrency, COINS, GEMS, CRYSTALS);

/// What a picked-up coin is credited to on the results screen.
CORVANE_ENUM(CoinsSources, SOURCE_MANDATORY_OBJECTIVE, SOURCE_BONUS_OBJECTIVE, SOURCE_ENEMY);

}  // namespace corvane
