/*
 * Registers the enemy kinds together with the goblin's spawner. HealingDroneAI and PortalScript
 * are not in this list, because registerEnemyTypes() registers them itself.
 */
#include "enemies/kinds/kind_types.h"

#include "enemies/kinds/exploder_spider_ai.h"
#include "enemies/kinds/goblin_ai.h"
#include "enemies/kinds/goblin_spawner.h"
#include "enemies/kinds/lava_golem_ai.h"
#include "enemies/kinds/mech_ai.h"
#include "enemies/kinds/plain_kinds.h"
#include "enemies/kinds/scout_ai.h"
#include "engine/scene/describe.h"

namespace corvane {

void registerEnemyKindTypes() {
    registerTypes<BigMechAI, ExploderSpiderAI, GoblinAI, GoblinSpawner, GorillaAI, LavaGolemAI, PilotedMechAI, PlantAI,
                  ScientistAI, ScoutAI, SpiderAI, SpiderShooterAI, YetiAI>();
}

}  // namespace corvane
