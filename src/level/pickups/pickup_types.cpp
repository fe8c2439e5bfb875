#include "level/pickups/pickup_types.h"

#include "engine/scene/describe.h"
#include "level/pickups/balance_gameplay_handlers.h"
#include "level/pickups/collectible_handler.h"
#include "level/pickups/collectible_source.h"
#include "level/pickups/collectible_sources_pool_handler.h"
#include "level/pickups/crystals_gameplay_handler.h"

namespace corvane {

void registerPickupTypes() {
    registerTypes<CollectibleHandler, CollectibleSource, CollectibleSourcesPoolHandler, CrystalsGameplayHandler,
                  GemsGameplayHandler, UsableRevivesGameplayHandler>();
}

}  // namespace corvane
