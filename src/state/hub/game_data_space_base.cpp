/*
 * Turns shop tiers into workshops and gives access to the saved base record. Both tier setters
 * share one path: the tier becomes a building level, the scene's controller is looked up, and the
 * building is added through it. The boost and tier fields are not changed along the way.
 */
#include "base/controller/base_controller.h"
#include "engine/scene/describe.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"

namespace corvane {
namespace {

/// The level at which a workshop gives that tier; 0 for a tier that is not sold.
int workshopLevelFor(int tierLevel) {
    switch (tierLevel) {
        case 2: return 4;
        case 3: return 5;
        default: return 0;
    }
}

}  // namespace

void GameDataSpaceBase::describe(Type<GameDataSpaceBase>& type) {
    DESCRIBE_STATE(type, playerXPBoost, playerHPBoost, playerArmourTier, robotDamageBoost, robotHPBoost, robotTier,
                   CoinsDropRateBoost);
}

BaseBuilderData& GameDataSpaceBase::GetBaseBuilderData() { return profile().baseBuilderData; }

Ref<BaseController> GameDataSpaceBase::getBaseController() {
    // The scene is searched only while no controller is held. A search that finds none leaves the
    // member null, so the next call searches again.
    if (!_baseController) {
        const Ref<SceneObject> holder = SceneObject::findByName("BaseController");
        _baseController = holder ? holder->find<BaseController>() : nullptr;
    }
    return _baseController;
}

void GameDataSpaceBase::setRobotTier(int tierLevel) { grantWorkshop(BaseBuildingType::BUILDING_STANDARD_E, tierLevel); }

void GameDataSpaceBase::setPlayerArmourTier(int tierLevel) {
    grantWorkshop(BaseBuildingType::BUILDING_STANDARD_A, tierLevel);
}

bool GameDataSpaceBase::getBaseUnlockedNotificationSeen() const { return profile().baseUnlockedNotificationSeen; }
void GameDataSpaceBase::setBaseUnlockedNotificationSeen(bool seen) { profile().baseUnlockedNotificationSeen = seen; }

void GameDataSpaceBase::grantWorkshop(BaseBuildingType type, int tierLevel) {
    const int level = workshopLevelFor(tierLevel);
    // Tier 1 maps to 0 and ends here, before the lookup, so it logs no error; tier 3 goes on as
    // level 5.
    if (level == 0) return;
    if (!getBaseController()) {
        Debug::LogErrorFormat("Cannot grant {0} at level {1}: this scene has no base", enumName(type), level);
        return;
    }
    getBaseController()->AddBuildingAtLevel(type, level, false);
}

}  // namespace corvane
