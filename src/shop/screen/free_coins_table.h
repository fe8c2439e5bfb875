#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// One row of the free coins: what a player gets from a level on.
struct FreeCoinsRewardScalling {
    static void describe(Type<FreeCoinsRewardScalling>& type);

    int CorvaneLevel = 1;
    int CoinsAmount = 0;
};

/// What the free coin tiles share: coins that grow with the player's level, by a table that remote configuration
/// ("FreeCoins") may replace.
class FreeCoinsTable : public Component {
public:
    static void describe(Type<FreeCoinsTable>& type);

    /// The last row whose level the player has reached. A level below the table takes its first row.
    int getScallingIndex();
    /// Rereads the table; arrays that are empty or of different lengths keep the rows.
    void updateVariables();
    /// Those of the row for the player's level; 0 with a log for an empty table.
    int coinsForPlayerLevel();

protected:
    std::vector<FreeCoinsRewardScalling> RewardsScalling;

private:
    int cachedPlayerLevel = -1;
    int cachedRewardScallingIndex = 0;
};

}  // namespace corvane
