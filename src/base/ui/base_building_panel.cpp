// What a building offer shows, and building from an entry of the building list.

#include "base/ui/base_building_panel.h"

#include "base/controller/base_controller.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "campaign/text/typewriter.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "state/wait_utils.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

GameData& hub() { return *GameData::Instance(); }

void popBackAction() {
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton({});
}

/// Shows the amount on its widgets, or hides them for none.
void showPrice(const Ref<Image>& image, const Ref<Text>& amount, int value) {
    // The icon and the number go together: if either is not assigned, the other is left untouched.
    if (!image || !amount) return;
    // Both 0 and the initial -1 count as no price.
    const bool shown = value >= 1;
    image->object().setActive(shown);
    amount->object().setActive(shown);
    if (shown) amount->setText(std::to_string(value));
}

/// The letter after a build time; days have none, and their text is left as it was.
std::string_view unitLetter(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::TIMEUNIT_SECOND: return "S";
        case TimeUnit::TIMEUNIT_MINUTE: return "M";
        case TimeUnit::TIMEUNIT_HOUR: return "H";
        case TimeUnit::TIMEUNIT_DAY: return "";
    }
    return "";
}

}  // namespace

void BaseBuildingPanel::describe(Type<BaseBuildingPanel>& type) {
    DESCRIBE_FIELDS(type, MainPanel, TimeElements, RotatedBuildingObject, BuildingIcon, BuildingTime, BuildingName,
                    BuildingDescription, UpgradeToLevelText, UnlockAtLevelText, UpgradeDescription,
                    UpgradeToDescription, Resource1Image, Resource1Amount, Resource2Image, Resource2Amount, GemsImage,
                    GemsAmount, BuildUpgradeButton, InstantUpgradeButton, InstantUpgradeButtonTextHeader,
                    StandardUpgradeButtonTextHeader, CloseButton, TutorialCover, Object3DRoot, RobotLevels2And3,
                    ArmourLevels2And3, BuildingHolder, FakeButton, ButtonHint, BaseController);
    DESCRIBE_STATE(type, FirstBuild, CrystalsAmount, CoinsAmount, InstantGemsAmount, TargetPlayerLevel,
                   NotEnoughResources, AssignedBuildingType, PermamentTutorialCover);
    DESCRIBE_METHODS(type, BuildPressed, UpgradePressed, InstantUpgradePressed);
}

void BaseBuildingPanel::onCreate() {
    // Comes first because the time gate test below needs the controller.
    BaseControllerFetch();
    if (BaseController && !BaseController->GetTimeGatesEnabled()) setActiveIfAny(TimeElements, false);
    if (const Ref<SceneObject> tutorial = SceneObject::findByName("InGameTutorial"))
        Tutorial = tutorial->find<BaseBuildingInGameTutorial>();
}

// A controller that is already set is kept, so repeated calls cost nothing. When the scene has no
// such object the reference stays empty, and callers have to test it.
void BaseBuildingPanel::BaseControllerFetch() {
    if (BaseController) return;
    if (const Ref<SceneObject> found = SceneObject::findByName("BaseController"))
        BaseController = found->find<corvane::BaseController>();
}

void BaseBuildingPanel::onEnable() {
    // Clears what an earlier showing left behind, so SetUnlockAtLevel has to be called after the
    // panel is enabled.
    setActiveIfAny(UnlockAtLevelText, false);
    BaseControllerFetch();
    // The locking below uses the close button untested, so a panel without one skips it
    // altogether.
    if (!CloseButton || !BaseController) return;
    if (BaseController->GetTutorialSeen()) {
        SetTutorialButtonsInteractable(true);
        return;
    }
    SetTutorialButtonsInteractable(false);
    // Has to be true before the routine starts: its loop tests the flag first and would end at
    // once.
    CheckIfTutorialHasEnded = true;
    start(WaitForTutorialEnd());
}

void BaseBuildingPanel::onDisable() {
    // A panel closed during the tutorial is left unlocked; enabling it again locks it anew if the
    // tutorial is still unseen.
    if (CloseButton && BaseController && !BaseController->GetTutorialSeen()) SetTutorialButtonsInteractable(true);
    // Ends the waiting routine, which notices at its next half-second check.
    CheckIfTutorialHasEnded = false;
    HideAllTextureRendered();
    // A requested cover lasts for one showing and must be asked for again on the next.
    PermamentTutorialCover = false;
}

void BaseBuildingPanel::SetTutorialButtonsInteractable(bool on) {
    CloseButton->setInteractable(on);
    if (InstantUpgradeButton) InstantUpgradeButton->setInteractable(on);
}

// Polls twice a second, so the buttons may unlock up to half a second after the tutorial ends.
Routine BaseBuildingPanel::WaitForTutorialEnd() {
    while (CheckIfTutorialHasEnded) {
        co_await WaitUtils::General::WaitFor500Ms;
        // The panel may have been disabled during the wait, and onDisable has then already set the
        // buttons.
        if (!CheckIfTutorialHasEnded) co_return;
        if (BaseController && BaseController->GetTutorialSeen()) {
            SetTutorialButtonsInteractable(true);
            CheckIfTutorialHasEnded = false;
        }
    }
}

void BaseBuildingPanel::onUpdate() {
    if (!TutorialCover || !BaseController) return;
    // During the first visit the cover goes over a panel whose building is not the one the
    // tutorial currently points at.
    if (!BaseController->GetTutorialSeen()) {
        // During the first visit a cover, once shown, stays.
        if (AssignedBuildingType != BaseController->GetTutorialActiveBuilding() && !TutorialCover->isActiveSelf())
            TutorialCover->setActive(true);
        return;
    }
    // Once the tutorial is seen the cover follows the flag, which also removes one left over from
    // the tutorial. Comparing first avoids setting the same state every frame.
    if (TutorialCover->isActiveSelf() != PermamentTutorialCover) TutorialCover->setActive(PermamentTutorialCover);
}

void BaseBuildingPanel::SetBuildingIcon(const AssetRef<RenderTexture>& RT) {
    if (!BuildingIcon) return;
    if (RT) BuildingIcon->texture = RT;
    BuildingIcon->object().setActive(static_cast<bool>(RT));
}

void BaseBuildingPanel::SetName(std::string_view Name) { BuildingName->setText(toUpper(Name)); }

void BaseBuildingPanel::SetDescription(std::string_view Desc) { BuildingDescription->setText(toUpper(Desc)); }

// The amount is stored even when it hides the price, because the purchase reads the field and not
// the text. A value below 1 then costs nothing.
void BaseBuildingPanel::SetCrystalsAmount(int Amount) {
    CrystalsAmount = Amount;
    showPrice(Resource1Image, Resource1Amount, Amount);
}

void BaseBuildingPanel::SetCoinsAmount(int Amount) {
    CoinsAmount = Amount;
    showPrice(Resource2Image, Resource2Amount, Amount);
}

// A time of none hides the text, and nothing here shows it again.
void BaseBuildingPanel::SetBuildTime(TimeUnit Unit, int TimeUnitAmount) {
    if (const std::string_view letter = unitLetter(Unit); !letter.empty())
        BuildingTime->setText(std::to_string(TimeUnitAmount) + std::string(letter));
    if (TimeUnitAmount == 0) BuildingTime->object().setActive(false);
}

void BaseBuildingPanel::SetBuildingAvailability(int InTargetPlayerLevel) {
    TargetPlayerLevel = InTargetPlayerLevel;
    NotEnoughResources = false;
    // A needed level of 5 locks the button and 0 frees it. With -1 it stays pressable on purpose
    // of the checks in BuildPressed, which tell the player what is lacking.
    BuildUpgradeButton->setInteractable(InTargetPlayerLevel <= 0);
    if (InTargetPlayerLevel == -1) NotEnoughResources = true;
}

void BaseBuildingPanel::SetFakeButtonName(const std::string& NewName) {
    if (FakeButton) FakeButton->object().setName(NewName);
}

void BaseBuildingPanel::ShowHint(const std::string& text) {
    // The hint may still be inactive, so the search includes inactive children. Text and
    // typewriter are prepared before it is shown, so the typing starts over with the new line.
    if (const Ref<Text> line = ButtonHint->findInChildren<Text>(Search::InactiveToo)) line->setText(text);
    if (const Ref<Typewriter> typing = ButtonHint->findInChildren<Typewriter>(Search::InactiveToo)) typing->reset();
    ButtonHint->setActive(true);
}

// Announces the next of two thresholds: levels 1 and 2 show 3, levels 3 and 4 show 5. Any other
// level, such as 0 or 5, hides the text.
void BaseBuildingPanel::SetUnlockAtLevel(int CurrentLevel) {
    if (!UnlockAtLevelText) return;
    int level = 0;
    if (CurrentLevel == 1 || CurrentLevel == 2) level = 3;
    if (CurrentLevel == 3 || CurrentLevel == 4) level = 5;
    UnlockAtLevelText->object().setActive(level != 0);
    if (level != 0)
        UnlockAtLevelText->setText(
            formatText(Localizer::text("BASE_BUILD_UNLOCK_AT_LEVEL"), "<color=#11ff44>", level, "</color>"));
}

bool BaseBuildingPanel::hasCoinsFor(int Coins) const {
    // With a price of 500 and 420 coins, 80 are lacking; that number is reported and the purchase
    // refused. An unset price of -1 gives a negative result and passes.
    const int lacking = Coins - hub().getCoins();
    if (lacking <= 0) return true;
    hub().notEnoughCoinsForPurchase(lacking);
    return false;
}

void BaseBuildingPanel::BuildPressed() {
    // On the first visit the build starts without looking at prices or balances, and nothing is
    // charged or reported here.
    if (!BaseController->GetTutorialSeen()) {
        BaseController->StartBuilding(AssignedBuildingType);
        return;
    }
    // Coins cannot be bought here, so they are asked for before any gems go on crystals.
    if (!hasCoinsFor(CoinsAmount)) return;
    // A price of 300 against 250 crystals leaves 50 missing. The popup gets that number and the
    // building type, so it knows what the crystals are for.
    const int missing = CrystalsAmount - hub().getCrystals();
    if (missing > 0) {
        BaseController->ShowNotEnoughResourcesPopup(missing, AssignedBuildingType);
        return;
    }
    // Reached only when both currencies suffice, so a refused press leaves the back button's
    // action alone.
    popBackAction();
    AutoBuildPress();
}

void BaseBuildingPanel::AutoBuildPress() {
    // Starting the build hides the list and takes this entry away with it.
    const BaseBuildingType building = AssignedBuildingType;
    // The prices are copied along with the type, as the charge and the report below come after the
    // build has started.
    const int coins = CoinsAmount, crystals = CrystalsAmount;
    // A local reference keeps the controller alive for the length of the call, even if this entry
    // lets go of its own.
    const Ref<corvane::BaseController> controller = BaseController;
    // The price is taken only from a build that starts.
    if (!controller->StartBuilding(building)) return;
    SpendCoinsAndCrystals(coins, crystals);
    SendBuildingAnalytics(building, crystals, "build");
}

void BaseBuildingPanel::SpendCoinsAndCrystals(int Coins, int Crystals) {
    // Amounts below 1 are skipped, so an unset price of -1 cannot add to the balance. The same
    // holds for the crystals.
    if (Coins > 0) {
        hub().spendCoins(Coins);
        if (BaseController) BaseController->CoinAmountTextUpdate();
    }
    if (Crystals > 0) {
        if (BaseController) BaseController->CrystalsAmountDecreesedFX();
        hub().spendCrystals(Crystals);
        // The counter is refreshed after the deduction, or it would show the old balance.
        if (BaseController) BaseController->ResourceAmountTextUpdate();
    }
    // One save covers both currencies, and it runs even when neither was charged.
    hub().savePlayerData();
}

// Static and fed only by its arguments, so it works on the values that AutoBuildPress copied and
// needs no live panel.
void BaseBuildingPanel::SendBuildingAnalytics(BaseBuildingType BuildingType, int CrystalsAmount,
                                              std::string_view buildOrUpgrade) {
    using enum BaseBuildingType;
    std::string_view item;
    // There is no default case, so a compiler that checks enum switches can point out a new
    // building type missing here. Without a case of its own, such a type would be reported with an
    // empty item name.
    switch (BuildingType) {
        case BUILDING_STANDARD_A: item = "Base_Armory"; break;
        case BUILDING_STANDARD_B: item = "Base_ResourceGenerator"; break;
        case BUILDING_STANDARD_C: item = "Base_CoinMint"; break;
        case BUILDING_STANDARD_D: item = "Base_ResearchLab"; break;
        case BUILDING_STANDARD_E: item = "Base_RobotWorkshop"; break;
        case BUILDING_STANDARD_F: item = "Base_Storage"; break;
        case BUILDING_STANDARD_G: item = "Base_Crate"; break;
        // No building means nothing to report, so neither the event nor the purchase is sent.
        case BUILDING_NONE: return;
    }
    SendBuildEvents(item, CrystalsAmount, buildOrUpgrade);
}

void BaseBuildingPanel::SendBuildEvents(std::string_view Item, int CrystalsAmount, std::string_view buildOrUpgrade) {
    // The action becomes part of the event name: "build" is sent as "base_build".
    AnalyticsManager::SendEvent("base_" + std::string(buildOrUpgrade),
                                AnalyticsEventBuilder()
                                    .AddParam("item", Item)
                                    .AddParam("currency", "Crystals")
                                    .AddParam("amount", CrystalsAmount)
                                    .AddParam("user_level", hub().getPlayerLevel()),
                                "event");
    // The same price also goes out as a purchase of quantity 1. Both reports carry the crystals
    // only, not the coins.
    AnalyticsManager::SendPurchase(Item, "Crystals", CrystalsAmount, 1);
    AnalyticsManager::UpdateUserProperties();
}

}  // namespace corvane
