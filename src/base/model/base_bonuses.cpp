// The part of `BaseController` that turns the workshops and the coin mint into bonuses for missions.

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "engine/core/lists.h"
#include "state/game_data.h"

namespace corvane {

// Rebuilds the mission bonuses from nothing: resets them to 0 and the tiers to 1, then lets each
// working building in SlotList write its own. Values are assigned, not added, so with two
// workshops of one type the later slot wins: levels 2 and then 5 give the bonuses of level 5
// alone.
void BaseController::UpdateInGameBuildingAbilities() {
    GameData& hub = *GameData::Instance();
    hub.playerXPBoost = hub.playerHPBoost = 0;
    hub.robotDamageBoost = hub.robotHPBoost = 0;
    hub.playerArmourTier = hub.robotTier = 1;
    // The coin bonus is not reset: it keeps its last value until a coin mint sets it again, or the game restarts.

    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    for (const BaseSlot& slot : SlotList) {
        // The dictionary holds only enabled buildings, so a slot whose building is missing or
        // switched off gives null and is skipped. A disabled slot is skipped only if its building
        // is set to lose its mission effect that way; otherwise it still counts.
        const BuildingConfig* building = config->BuildingsConfigurationDictionary.get(slot.BuildingType);
        if (!building || !building->Enabled || building->Type != slot.BuildingType ||
            slot.Type != BaseSlotType::TYPE_STANDARD ||
            (building->DisabilityAffectsIngameParameters && slot.IsDisabled))
            continue;

        switch (slot.BuildingType) {
            case BaseBuildingType::BUILDING_STANDARD_A:
                // The row must match the slot's level exactly. At a level without a row, the
                // boosts stay at 0 and the tier at 1, not at the values of the nearest lower
                // level.
                if (const auto* row = findBy(config->ArmoryIngameParams, &BaseBuildingConfigArmoryBuildingParams::Level,
                                             slot.Level)) {
                    hub.playerXPBoost = row->XPBoost;
                    hub.playerHPBoost = row->HPBoost;
                    hub.playerArmourTier = row->VisualTier;
                }
                break;
            case BaseBuildingType::BUILDING_STANDARD_C:
                if (const auto* row = findBy(config->CoinDropBonusIngameParams,
                                             &BaseBuildingConfigCoinDropBonusParams::Level, slot.Level))
                    hub.CoinsDropRateBoost = row->CoinDropBonus;
                break;
            case BaseBuildingType::BUILDING_STANDARD_E:
                // Robots follow the same rule as the armour, from their own table.
                if (const auto* row = findBy(config->RobotWorkshopIngameParams,
                                             &BaseBuildingConfigRobotWorkshopParams::Level, slot.Level)) {
                    hub.robotDamageBoost = row->DamageBoost;
                    hub.robotHPBoost = row->HPBoost;
                    hub.robotTier = row->VisualTier;
                }
                break;
            default: break;
        }
    }
}

}  // namespace corvane
