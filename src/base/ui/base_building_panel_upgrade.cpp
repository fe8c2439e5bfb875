// What a building offer shows of a standing building, and upgrading from the upgrade panel.

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_shp_panel_snap_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

// Opens a colour tag that it does not close: whoever appends a number must add the closing tag
// too, as gainPercent does.
constexpr std::string_view kGain = "<color=#11ff44>+";

// Dereferences the instance unchecked, so GameData has to exist before a press handler runs.
GameData& hub() { return *GameData::Instance(); }

void popBackAction() {
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton({});
}

/// A share as a whole percentage, in single precision and cut toward zero: 0.9 - 0.8 gives 9.
int percent(float share) { return static_cast<int>(share * 100.0f); }

/// The in-mission bonus rows are found by their level; the last of several counts, and a missing one gives nothing.
template <class Row>
const Row* bonusRow(const std::vector<Row>& rows, int level) {
    // The result points into the caller's vector and is good only while that vector stays
    // unchanged.
    const Row* found = nullptr;
    for (const Row& row : rows) {
        if (row.Level == level) found = &row;
    }
    return found;
}

// The member pointer picks the field, so one lookup serves each kind of bonus row.
template <class Row>
float bonusOf(const std::vector<Row>& rows, int level, float Row::* field) {
    const Row* row = bonusRow(rows, level);
    return row ? row->*field : 0;
}

// The difference is taken before the cut to a whole number, so it can be one off the difference of
// the shown percentages: 0.125 and 0.25 show as 12 and 25, yet the gain is 12.
std::string gainPercent(float next, float current) {
    return std::string(kGain) + std::to_string(percent(next - current)) + "%</color>";
}

/// A period given in days, or of no length, has no hourly rate.
int crystalsPerHour(const BuildingGrindConfig& row) {
    float period = 0;
    switch (row.TimeUnit) {
        case TimeUnit::TIMEUNIT_SECOND: period = static_cast<float>(row.TimeUnitsAmount); break;
        case TimeUnit::TIMEUNIT_MINUTE: period = static_cast<float>(row.TimeUnitsAmount) * 60; break;
        case TimeUnit::TIMEUNIT_HOUR: period = static_cast<float>(row.TimeUnitsAmount) * 3600; break;
        case TimeUnit::TIMEUNIT_DAY: period = static_cast<float>(row.TimeUnitsAmount) * 86400; break;
    }
    // Keeps a zero TimeUnitsAmount, or a unit that matches no case, from reaching the division
    // below.
    if (period <= 0) return 0;
    // The period is in seconds by now, whichever unit it came in, and the rate is cut down: 675
    // crystals in one day is 675 / 86400 * 3600 = 28.125, which gives 28.
    return static_cast<int>(row.AmountPerTime / period * 60.0f * 60.0f);
}

// Levels count from 1 and the array from 0, so level 3 reads rows[2]. Level 0, a level past the
// end and an empty slot all give null, which lets callers ask for N + 1 without checking whether a
// next level exists.
template <class Row>
const Row* levelRow(const RowsByLevel<Row>& rows, int level) {
    return level >= 1 && level <= std::ssize(rows) && rows[level - 1] ? &*rows[level - 1] : nullptr;
}

}  // namespace

// Builds two texts: what the building gives at level N, and what level N + 1 would add. Types A, C
// and E look their rows up by level in the shared config; B, F and G use the level rows of the
// building itself and return empty texts if it has none.
BaseBuildingPanel::EffectTexts BaseBuildingPanel::effectOf(const BuildingConfig& C, int N) const {
    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    switch (C.Type) {
        case BUILDING_STANDARD_A: {
            using Row = BaseBuildingConfigArmoryBuildingParams;
            const auto& rows = config->ArmoryIngameParams;
            const float xp = bonusOf(rows, N, &Row::XPBoost), hp = bonusOf(rows, N, &Row::HPBoost);
            // Both texts hold two lines in the same order, experience before health, so each gain
            // belongs to the bonus on the same line.
            return {formatText(Localizer::text("BASE_BUILD_XPBONUS"), percent(xp)) + "\n" +
                        formatText(Localizer::text("BASE_BUILD_HPBONUS"), percent(hp)),
                    gainPercent(bonusOf(rows, N + 1, &Row::XPBoost), xp) + "\n" +
                        gainPercent(bonusOf(rows, N + 1, &Row::HPBoost), hp)};
        }
        case BUILDING_STANDARD_B: {
            if (C.GrindLevels.empty()) return {};
            int current = 0;
            if (const BuildingGrindConfig* row = levelRow(C.GrindLevelsAsArray, N)) {
                current = crystalsPerHour(*row);
            } else {
                // Logged but not fatal: the current rate stays 0, and the gain then equals the
                // whole rate of the next level.
                Debug::LogError("Wrong Configuration of GrindLevels...");
            }
            const BuildingGrindConfig* next = levelRow(C.GrindLevelsAsArray, N + 1);
            // Both rates are whole numbers before the subtraction, so the gain agrees with the
            // figures shown: 28 rising to 56 gives 28. With no next row the gain is 0 and its text
            // stays empty.
            const int gain = next ? crystalsPerHour(*next) - current : 0;
            return {formatText(Localizer::text("BASE_BUILD_CRYSTALS_PER_HOUR"), current),
                    gain > 0 ? std::string(kGain) + std::to_string(gain) + "</color>" : ""};
        }
        case BUILDING_STANDARD_C: {
            using Row = BaseBuildingConfigCoinDropBonusParams;
            const auto& rows = config->CoinDropBonusIngameParams;
            const float bonus = bonusOf(rows, N, &Row::CoinDropBonus);
            return {formatText(Localizer::text("BASE_BUILD_COIN_DROPRATE_BONUS"), percent(bonus)),
                    gainPercent(bonusOf(rows, N + 1, &Row::CoinDropBonus), bonus)};
        }
        case BUILDING_STANDARD_E: {
            using Row = BaseBuildingConfigRobotWorkshopParams;
            const auto& rows = config->RobotWorkshopIngameParams;
            const float damage = bonusOf(rows, N, &Row::DamageBoost), hp = bonusOf(rows, N, &Row::HPBoost);
            return {formatText(Localizer::text("BASE_BUILD_DMGBONUS"), percent(damage)) + "\n" +
                        formatText(Localizer::text("BASE_BUILD_HPBONUS"), percent(hp)),
                    gainPercent(bonusOf(rows, N + 1, &Row::DamageBoost), damage)};
        }
        case BUILDING_STANDARD_F: {
            if (C.StorageLevels.empty()) return {};
            const BuildingStorageConfig* next = levelRow(C.StorageLevelsAsArray, N + 1);
            // The gain is the next row's own capacity, not a difference between two rows, while
            // the first text shows the total the controller reports. A capacity below 1 shows no
            // gain.
            const bool gains = std::ssize(C.StorageLevelsAsArray) > N && next && next->GrindStorageCapacity >= 1;
            return {formatText(Localizer::text("BASE_BUILD_CRYSTALS_CAPBONUS"),
                               BaseController->GetMaximumStorageCapacity(BuildingResourceType::RESOURCE_CRYSTAL)),
                    gains ? std::string(kGain) + std::to_string(next->GrindStorageCapacity) + "</color>" : ""};
        }
        case BUILDING_STANDARD_G: {
            if (C.CraftLevels.empty()) return {};
            // The factor scales crafting time, so lower is better and 1 means no saving. A factor
            // of 0.75 shows as 100 - 75 = 25%, and going on to 0.5 adds 25%.
            float current = 1;
            if (const BuildingCraftConfig* row = levelRow(C.CraftLevelsAsArray, N)) {
                current = row->CraftingTimeDecreseFactorAmount;
            } else {
                Debug::LogError("Wrong Configuration of Craft Levels...");
            }
            const BuildingCraftConfig* nextRow = levelRow(C.CraftLevelsAsArray, N + 1);
            // A missing next row counts as factor 1, so a building at its last level, with a
            // factor of 1 or less, shows no gain.
            const float next = nextRow ? nextRow->CraftingTimeDecreseFactorAmount : 1;
            return {
                formatText(Localizer::text("BASE_CRAFT_TIME"), 100 - percent(current)) + "%",
                current - next > 0 ? std::string(kGain) + std::to_string(percent(current - next)) + "%</color>" : ""};
        }
        case BUILDING_STANDARD_D:
        case BUILDING_NONE: return {};
    }
    return {};
}

// Title and effects use the current level, the target label the one after it: with CurrentLevel 2
// the title says 2, the target says 3, and effectOf compares levels 2 and 3.
void BaseBuildingPanel::SetUpgradeBuildingInformation(const BuildingConfig& BuildingCfg, int CurrentLevel) {
    SetName(Localizer::text(BuildingCfg.Name) + " - " + formatText(Localizer::text("BASE_BUILD_LEVEL"), CurrentLevel));
    SetDescription(Localizer::text(BuildingCfg.Description));
    SetUpgradeToLevel(CurrentLevel + 1);
    const EffectTexts effect = effectOf(BuildingCfg, CurrentLevel);
    SetUpgradeDescription(effect.Current);
    SetUpgradeToDescription(effect.Gain);
}

void BaseBuildingPanel::SetUpgradeToLevel(int level) {
    if (UpgradeToLevelText)
        UpgradeToLevelText->setText(formatText(Localizer::text("BASE_BUILD_UPGRADE_TO_LEVEL"), level));
}

// This label is required, while UpgradeToLevelText and UpgradeToDescription may be absent.
void BaseBuildingPanel::SetUpgradeDescription(std::string_view Desc) { UpgradeDescription->setText(toUpper(Desc)); }

void BaseBuildingPanel::SetUpgradeToDescription(std::string_view Desc) {
    if (UpgradeToDescription) UpgradeToDescription->setText(toUpper(Desc));
}

// Active affects only RotatedBuildingObject; the model is made whenever there is a type and a
// holder. Each call adds a model and removes none, so HideAllTextureRendered has to empty the
// holder between two icons.
void BaseBuildingPanel::ShowBuildingIcon(bool Active, BaseBuildingType BuildingType, int CurrentLevel) {
    RotatedBuildingObject->setActive(Active);
    if (BuildingType == BUILDING_NONE || !BuildingHolder) return;
    const BuildingConfig* building = BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(BuildingType);
    if (!building) return;
    // A negative index turns into a huge unsigned value, so the one comparison below rejects it as
    // well as an index past the end.
    const auto index = static_cast<std::size_t>(corvane::BaseController::GetBuildingPrefabIndex(CurrentLevel));
    if (index >= building->BuildingPrefabsPaths.size()) return;
    const Ref<SceneObject> model = instantiate(loadTemplate(building->BuildingPrefabsPaths[index]), BuildingHolder);
    if (!model) return;
    model->setLocalPosition({});
    BuildingHolder->setActive(true);
    if (const Ref<Animator> animator = model->findInChildren<Animator>(Search::InactiveToo))
        animator->setInt("state", 2);
    // The override is optional and goes to a single MeshRenderer, the one the search returns.
    if (BaseController && BaseController->BaseUpgradePanelBuildingOverrideMaterial) {
        if (const Ref<MeshRenderer> mesh = model->findInChildren<MeshRenderer>(Search::InactiveToo))
            mesh->setMaterial(BaseController->BaseUpgradePanelBuildingOverrideMaterial);
    }
}

void BaseBuildingPanel::HideAllTextureRendered() {
    for (const Ref<SceneObject>& extra : RobotLevels2And3) setActiveIfAny(extra, false);
    for (const Ref<SceneObject>& extra : ArmourLevels2And3) setActiveIfAny(extra, false);
    if (!BuildingHolder) return;
    // Models are destroyed, not just hidden, because ShowBuildingIcon makes a new one on each
    // call; it also switches the holder back on.
    for (const Ref<SceneObject>& child : BuildingHolder->children()) destroyNow(child);
    BuildingHolder->setActive(false);
}

void BaseBuildingPanel::SetInstantGemsAmount(int Amount) {
    // Stored even when the offer is hidden, because InstantUpgradePressed compares and reports
    // this value.
    InstantGemsAmount = Amount;
    if (Amount > 0 && BaseController->GetTimeGatesEnabled()) {
        GemsImage->object().setActive(true);
        GemsAmount->object().setActive(true);
        GemsAmount->setText(std::to_string(Amount));
        return;
    }
    InstantUpgradeButton->object().setActive(false);
    InstantUpgradeButtonTextHeader->object().setActive(false);
    GemsImage->object().setActive(false);
    GemsAmount->object().setActive(false);
}

// Until the tutorial has been seen the upgrade costs nothing: this path checks no funds and skips
// AutoUpgradePress, where the price is taken.
void BaseBuildingPanel::UpgradePressed() {
    if (!BaseController->GetTutorialSeen()) {
        popBackAction();
        BaseController->UpgradeBuilding(false);
        return;
    }
    if (!hasCoinsFor(CoinsAmount)) return;
    // Only the shortfall goes to the popup: a price of 500 with 320 owned asks for 180.
    const int missing = CrystalsAmount - hub().getCrystals();
    if (missing > 0) {
        BaseController->ShowNotEnoughResourcesForUpgradePopup(missing, AssignedBuildingType);
        return;
    }
    // Cleared only after both checks pass, so a press refused for lack of funds leaves the back
    // button's action as it was.
    popBackAction();
    AutoUpgradePress();
}

void BaseBuildingPanel::AutoUpgradePress() {
    // Copied before UpgradeBuilding runs, so the spending and the analytics use the values of this
    // press even if that call changes the panel's fields.
    const BaseBuildingType building = AssignedBuildingType;
    const int coins = CoinsAmount, crystals = CrystalsAmount;
    // The price is taken only from an upgrade that starts.
    if (!BaseController->UpgradeBuilding(false)) return;
    SpendCoinsAndCrystals(coins, crystals);
    SendBuildingAnalytics(building, crystals, "upgrade");
}

void BaseBuildingPanel::InstantUpgradePressed() {
    // Having exactly the price is enough; one gem less opens the shop at its gems section instead.
    if (hub().getGems() < InstantGemsAmount) {
        BaseController->SetGemsShopBackgroundFullBlack();
        BaseController->ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
        return;
    }
    // Read before the upgrade for the same reason as in AutoUpgradePress: the purchase is reported
    // at the price that was pressed.
    const int price = InstantGemsAmount;
    BaseController->InstantUpgradeBuilding();
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendPurchase("Base_InstantUpgrade", "HC", price, 1);
}

}  // namespace corvane
