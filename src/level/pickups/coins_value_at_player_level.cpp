/*
 * Registers the player level and the three coin weights as fields of the type.
 */
#include "level/pickups/coins_value_at_player_level.h"

#include "engine/scene/describe.h"

namespace corvane {

void CoinsValueAtPlayerLevel::describe(Type<CoinsValueAtPlayerLevel>& type) {
    DESCRIBE_FIELDS(type, PlayerLevel, SmallCoinFrequency, MediumCoinFrequency, LargeCoinFrequency);
}

}  // namespace corvane
