#pragma once

#include "engine/data/asset.h"

namespace corvane {

class BossFightConfig;
class Mission;

/// What a planet's Play button does once its checks have passed: prepares the session and sets off for the scene
/// "Game".
void launchMission(int planetNumber, AssetRef<Mission> mission, AssetRef<BossFightConfig> bossFight);
/// The same for the campaign's own mission of that planet, designed or generated.
void launchMission(int planetNumber);

}  // namespace corvane
