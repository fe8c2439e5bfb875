// What the player meets on entering the menu.

#include "campaign/model/galaxy_campaign.h"
#include "engine/scene/templates.h"
#include "rewards/panels/level_up_reward_panel.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/subscription/subscription_data.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

constexpr int kRateUsAfterMission = 5;

bool hasJustFinishedCampaign(const GameData& hub) {
    return hub.CompletedCurrentLevelFirstTime &&
           hub.getCampaign()->GetTotalDefinedMissions() == hub.getSessionLevel() + 1;
}

}  // namespace

void MenuStateManager::greet() {
    const GameData& hub = *GameData::Instance();
    if (hub.getShouldShowGalaxyResetPopup()) {
        showGalaxyResetPopup();
    } else if (hasJustFinishedCampaign(hub)) {
        endlessModePopup->setActive(true);
    } else if (!startPendingTutorial() && canShowPopups()) {
        showPopupsIfPossible();
    }
}

void MenuStateManager::showGalaxyResetPopup() {
    instantiate(loadTemplate(galaxyResetPopupPrefabPath), UpdateGamePopup->parent())->setActive(true);
}

bool MenuStateManager::startPendingTutorial() {
    GameData& hub = *GameData::Instance();
    const std::pair<bool, Ref<SceneObject>> tutorials[] = {
        {hub.tutorialAbilityUpgradeCompleted(), TutorialAbilityUpgrade},
        {hub.tutorialGearUpgradeCompleted(), TutorialUpgradeGear},
        {hub.tutorialDeriziEscapedCompleted(), TutorialDeriziEscape},
        {hub.tutorialDailyRewardsCompleted(), TutorialDailyReward}};
    for (const auto& [isCompleted, tutorial] : tutorials) {
        if (isCompleted || !tutorial) continue;
        tutorial->setActive(true);
        return true;
    }
    // TODO(campaign): give the scene its four tutorials, of which the last ends the player's training. Until then the
    // training ends with its last mission.
    if (!hub.tutorialGearUpgradeCompleted() || hub.isTutorialCompleted()) return false;
    hub.completeTutorial();
    return true;
}

void MenuStateManager::TutorialCompleted() {
    ShowUpdatePopupIfNeeded();
    showPopupsIfPossible();
}

bool MenuStateManager::canShowPopups() { return GameData::Instance()->isTutorialCompleted(); }

void MenuStateManager::showPopupsIfPossible() {
    StopPopupsRoutine();
    _showPopupsIfPossibleRoutine = start(showStartPopups());
}

Routine MenuStateManager::showStartPopups() {
    if (!canShowPopups()) co_return;
    updateAchievementOfferTimeout();
    // TODO(shop): choose an offer (getShopOfferToDisplay, else getAchievementOfferToDisplay), wait for the store, show
    // SubscriptionClaimPopup if CanSubscriptionBeClaimed, and show the offer in place of what follows.
    co_await endOfFrame();
    // Two popups at once would take the back key from each other. Closing this one starts the routine again.
    if (UpdateGamePopup->isActiveSelf()) co_return;

    if (shouldShowRateUsPopup()) {
        RateUsPopup->setActive(true);
    } else if (shouldShowLevelUpPopup()) {
        LevelUpPopup->Show();
    }
    // TODO(rewards): the daily login popup, "Prefabs/DailyCalendarPopup", which comes here when neither is due and the
    // current calendar is not getLastSawCalendarPopup.
}

bool MenuStateManager::shouldShowLevelUpPopup() {
    const GameData& hub = *GameData::Instance();
    return hub.getPlayerLevel() > hub.getPlayerLevelRewardGiven() && !hub.DebugDisableLevelUpPopup;
}

bool MenuStateManager::shouldShowRateUsPopup() {
    GameData& hub = *GameData::Instance();
    const int mission = RemoteConfigManager::GetResourceAttribute("RateUs", "ShownAfterMission", kRateUsAfterMission);
    return mission == hub.topMissionNumber() && !hub.SawRateUsPopup();
}

bool MenuStateManager::CanSubscriptionBeClaimed() {
    const std::optional<SubscriptionData>& lastClaim = GameData::Instance()->GetClaimSubscriptionData();
    return !lastClaim || lastClaim->GetRemainingTimeToClaim() <= 0;
}

void MenuStateManager::ShowUpdatePopupIfNeeded() {
    if (UpdateGamePopup->isActiveSelf() || !GameData::shouldGameAskForUpdate() || !canShowPopups()) return;
    UpdateGamePopup->setActive(true);
    springIn(*UpdateGamePopup);
    AndroidBackButtonManager::Instance()->SetAndroidBackButton({this, &MenuStateManager::CloseUpdatePopup});
}

void MenuStateManager::CloseUpdatePopup() {
    UpdateGamePopup->setActive(false);
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(nullptr);
    showPopupsIfPossible();
}

void MenuStateManager::OnUpdateGameClick() {
    AnalyticsManager::SendEvent("menu_gotoGameUpdate");
    service<DeviceService>().openAddress(GameData::GetStoreGameURL());
    Utils::ForceQuit();
}

void MenuStateManager::updateAchievementOfferTimeout() {
    GameData& hub = *GameData::Instance();
    const int duration = RemoteConfigManager::GetResourceAttribute(
        "AchievementOffers", "AchievementOfferDurationSeconds", Utils::DAY_IN_SECONDS);
    if (hub.AchievementOfferTimestamp() + duration > Utils::getSystemTimestamp()) return;
    hub.AchievementOfferTimestamp() = 0;
    hub.AddSeenSpecialOfferId(std::exchange(hub.CurrentlyDisplayedAchievementOffer(), {}));
}

std::string MenuStateManager::getAchievementOfferToDisplay() {
    GameData& hub = *GameData::Instance();
    std::string& current = hub.CurrentlyDisplayedAchievementOffer();
    if (!current.empty() && !Utils::isInArray(current, hub.GetSeenSpecialOfferIds())) return {};

    std::vector<std::string>& queue = hub.AchievementOffersToShow();
    std::erase_if(queue, [&](const std::string& id) { return Utils::isInArray(id, hub.GetSeenOfferPopups()); });
    if (queue.empty()) return {};

    current = queue.front();
    queue.erase(queue.begin());
    hub.AchievementOfferTimestamp() = Utils::getSystemTimestamp();
    hub.AddSeenOfferPopup(current);
    hub.savePlayerData();
    return current;
}

}  // namespace corvane
