/*
 * Hands the pickups' component types to the engine's registry in two groups: the handlers of
 * collectibles and currencies, then the power-ups with their timed effects.
 */
#include "level/pickups/pickup_types.h"

#include "engine/scene/describe.h"
#include "level/pickups/balance_gameplay_handlers.h"
#include "level/pickups/collectible_handler.h"
#include "level/pickups/collectible_source.h"
#include "level/pickups/collectible_sources_pool_handler.h"
#include "level/pickups/crystals_gameplay_handler.h"
#include "level/pickups/item_effects.h"
#include "level/pickups/power_ups.h"

namespace corvane {

void registerPickupTypes() {
    registerTypes<CollectibleHandler, CollectibleSource, CollectibleSourcesPoolHandler, CrystalsGameplayHandler,
                  GemsGameplayHandler, UsableRevivesGameplayHandler>();
    // ItemEffect itself is not in the list, only the two effects derived from it.
    registerTypes<ItemCooldownReset, ItemDamage, ItemDamageEffect, ItemHealth, ItemSpeed, ItemSpeedEffect,
                  RespawnableItem>();
}

}  // namespace corvane
