// What the player meets on entering the menu.

#include "campaign/model/galaxy_campaign.h"
#include "engine/scene/templates.h"
#include "live_events/live_events_controller.h"
#include "rewards/chests/free_chests_handler.h"
#include "rewards/daily/daily_reward_calendar.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/panels/level_up_reward_panel.h"
#include "rewards/tasks/daily_task_calendar.h"
#include "rewards/tasks/daily_tasks.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/offers/shop_offer_popup_handler.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/screen/subscription_claim.h"
#include "shop/store/shop_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

// Passed as the fallback for the remote "RateUs" setting, so it counts only when no remote value
// is found.
constexpr int kRateUsAfterMission = 5;
// This position and the two below index the predefined offers. None of them is in
// kPopupOfferPositions: getShopOfferToDisplay() returns these offers directly, without
// canOfferBeShownAsPopup().
constexpr int kLiveEventsOfferPosition = 18;
constexpr int kHordeOfferPosition = 20;
constexpr int kBossesOfferPosition = 21;
/// The predefined offers that may pop up when the menu opens.
constexpr std::array<int, 7> kPopupOfferPositions{0, 2, 6, 8, 9, 10, 23};

/// The offer manager hands out copies of its predefined offers; a copy is that entry when nothing of it differs.
bool isSameOffer(const ShopOffer& offer, const ShopOffer* entry) {
    // A null entry, as for a position that holds no offer, matches nothing.
    return entry && offer.TransactionIdSuffix() == entry->TransactionIdSuffix() && offer.Name == entry->Name &&
           offer.ShopItems == entry->ShopItems && offer.AchievementOfferId == entry->AchievementOfferId;
}

/// Eligible only when the remote mission is the one that the player is about to play.
bool isItsMission(std::string_view resource, int fallback) {
    // With a remote value of 4, this holds only while the highest completed level is 3, since 3 +
    // 1 = 4. It is an equality, so the chance is gone once the player completes that mission.
    return RemoteConfigManager::GetResourceAttribute(resource, "ShownAfterMission", fallback) ==
           GameData::Instance()->getHighestCompletedLevel() + 1;
}
constexpr std::string_view kCalendarPopupPath = "Prefabs/DailyCalendarPopup";

// The session level counts from zero here: in a campaign of 40 missions the last one is level 39,
// and 39 + 1 = 40.
bool hasJustFinishedCampaign(const GameData& hub) {
    return hub.CompletedCurrentLevelFirstTime &&
           hub.getCampaign()->GetTotalDefinedMissions() == hub.getSessionLevel() + 1;
}

}  // namespace

// At most one branch runs, in order of urgency: galaxy reset, finished campaign, tutorial, then
// the ordinary popups. startPendingTutorial() does its work inside the condition, so moving it
// changes what a visit starts.
void MenuStateManager::greet() {
    GameData& hub = *GameData::Instance();
    if (hub.getShouldShowGalaxyResetPopup()) {
        showGalaxyResetPopup();
    } else if (hasJustFinishedCampaign(hub)) {
        endlessModePopup->setActive(true);
    } else if (!startPendingTutorial() && canShowPopups()) {
        // Reached only when no tutorial was started on this visit and the main tutorial is
        // complete.
        showPopupsIfPossible();
    }
    // Before their tutorial the free chests are set up only by it, as it starts: a visit that has something else to
    // show first leaves them as they are.
    if (hub.tutorialDailyRewardsCompleted()) initFreeChests();
}

// The popup is created from its template on demand and placed under the same parent as
// UpdateGamePopup.
void MenuStateManager::showGalaxyResetPopup() {
    instantiate(loadTemplate(galaxyResetPopupPrefabPath), UpdateGamePopup->parent())->setActive(true);
}

// Starts the first unfinished tutorial and returns true, or returns false when nothing was
// started. With the ability upgrade done and the gear upgrade not, the gear tutorial starts and
// the two after it wait for a later call.
bool MenuStateManager::startPendingTutorial() {
    GameData& hub = *GameData::Instance();
    // The order of the rows is the order in which the tutorials are given.
    const std::pair<bool, Ref<SceneObject>> tutorials[] = {
        {hub.tutorialAbilityUpgradeCompleted(), TutorialAbilityUpgrade},
        {hub.tutorialGearUpgradeCompleted(), TutorialUpgradeGear},
        {hub.tutorialDeriziEscapedCompleted(), TutorialDeriziEscape},
        {hub.tutorialDailyRewardsCompleted(), TutorialDailyReward}};
    for (const auto& [isCompleted, tutorial] : tutorials) {
        if (isCompleted) continue;
        // One that the scene lacks holds back those after it, which build on it.
        if (!tutorial) break;
        // The chests are set up before the tutorial becomes active, because greet() leaves them
        // alone until this tutorial is complete.
        if (tutorial == TutorialDailyReward) initFreeChests();
        tutorial->setActive(true);
        return true;
    }
    return false;
}

void MenuStateManager::initFreeChests() {
    if (freeChestsHandler) freeChestsHandler->InitFreeChests();
}

// The two calls are independent, so the update popup can open along with whatever the start
// routine shows.
void MenuStateManager::TutorialCompleted() {
    ShowUpdatePopupIfNeeded();
    showPopupsIfPossible();
}

bool MenuStateManager::canShowPopups() { return GameData::Instance()->isTutorialCompleted(); }

// Any earlier run is stopped first. Otherwise two routines could both be waiting for the store and
// each open its popups.
void MenuStateManager::showPopupsIfPossible() {
    StopPopupsRoutine();
    _showPopupsIfPossibleRoutine = start(showStartPopups());
}

// Chooses what to offer, waits frame by frame until the store is initialized, then opens popups.
Routine MenuStateManager::showStartPopups() {
    // greet() has already checked this, but TutorialCompleted() starts the routine without asking.
    if (!canShowPopups()) co_return;
    // Has to come before getAchievementOfferToDisplay(): an expired offer is cleared here, which
    // lets the next one in the queue be taken on the same visit.
    updateAchievementOfferTimeout();
    std::optional<ShopOffer> offer = getShopOfferToDisplay();
    std::optional<ShopOffer> achievement;
    // The achievement queue is asked only when there is no shop offer, because asking takes the
    // entry off the queue and saves that. An entry taken while another offer is shown would be
    // used up unseen.
    if (!offer) {
        const std::string achievementId = getAchievementOfferToDisplay();
        if (!achievementId.empty())
            achievement = ShopOffersManager::Instance()->GenerateAchievementOffer(achievementId);
    }
    while (!ShopManager::Instance() || !ShopManager::Instance()->IsInitialized()) co_await endOfFrame();
    // Stands apart from the chain below, so the claim popup can be open together with one of
    // those.
    if (SubscriptionClaimPopup && isSubscriptionActive() && CanSubscriptionBeClaimed())
        SubscriptionClaimPopup->setActive(true);

    // Only one of these opens per run: an offer goes before the rating request, then the level-up
    // reward, then the calendar.
    if (offer || achievement) {
        ShopOfferPopup->object().setLocalScale(Vec3::one());
        ShopOfferPopup->SetDisplayedOffer(offer ? *offer : *achievement);
        if (!offer) ShopOfferPopup->SetHeaderText(achievement->Name);
        ShopOfferPopup->MainObject->setActive(true);
    } else if (shouldShowRateUsPopup()) {
        RateUsPopup->setActive(true);
    } else if (shouldShowLevelUpPopup()) {
        LevelUpPopup->Show();
    } else if (shouldAnnounceCalendar()) {
        instantiate(loadTemplate(kCalendarPopupPath), UpdateGamePopup->parent());
    }
}

// When both calendars are running, the task calendar's name alone decides whether there is
// something new to announce.
bool MenuStateManager::shouldAnnounceCalendar() {
    const GameData& hub = *GameData::Instance();
    const std::shared_ptr<DailyTaskCalendar> tasks = hub.dailyTasksDatabase->GetCurrentCalendar();
    const std::shared_ptr<DailyRewardCalendar> rewards = hub.dailyRewardsDatabase->GetCurrentCalendar();
    // Past this check at least one calendar exists, so the rewards one can be dereferenced below
    // when there is no task calendar.
    if (!tasks && !rewards) return false;
    return hub.getLastSawCalendarPopup() != (tasks ? tasks->calendarName : rewards->calendarName);
}

// More than a query: it discards old offers, and choosing an event offer spends and saves that
// offer's counter. Call it only when the result is going to be shown. The first candidate that
// qualifies wins.
std::optional<ShopOffer> MenuStateManager::getShopOfferToDisplay() {
    ShopOffersManager& offers = *ShopOffersManager::Instance();
    offers.DiscardOldShopOffers();
    // Both offers are generated before either is tested, so the custom one is generated even when
    // the special one is returned.
    const std::optional<ShopOffer> special = offers.GenerateSpecialOffer();
    const std::optional<ShopOffer> custom = offers.GenerateCustomOffer();
    if (canOfferBeShownAsPopup(special)) return special;
    if (canOfferBeShownAsPopup(custom)) return custom;

    GameData& hub = *GameData::Instance();
    // Once this counter is spent the search ends here, and the horde and boss counters are left
    // untouched for another visit.
    if (checkOfferAvailability(hub.GetLiveEventsOfferCounter(), "EventsOfferFrequency1",
                               [&hub](int counter) { hub.SetLiveEventsOfferCounter(counter); })) {
        const ShopOffer* eventsOffer = offers.PredefinedOfferAt(kLiveEventsOfferPosition);
        return eventsOffer ? std::optional(*eventsOffer) : std::nullopt;
    }
    // The guns that an event's offer sells, while the player has neither of them.
    const CorvaneSkills& skills = *hub.getSkills();
    // May be null, in which case both event offers below are passed over.
    const Ref<LiveEventsController> events = LiveEventsController::Instance();
    const auto offerAt = [&offers](int position) {
        const ShopOffer* offer = offers.PredefinedOfferAt(position);
        return offer ? std::optional(*offer) : std::nullopt;
    };
    // The counter check stands last on purpose. It spends the counter when it succeeds, so the
    // event and both guns have to be tested first.
    if (events && events->isLiveEventAvailable("HORDE") && skills.LaserGun->IsLocked() &&
        skills.EnergyShotgun->IsLocked() &&
        checkOfferAvailability(hub.GetMenuEntrancesCounterOffer1(), "CompleteHordeOfferFrequency",
                               [&hub](int counter) { hub.SetMenuEntrancesCounterOffer1(counter); })) {
        return offerAt(kHordeOfferPosition);
    }
    // The same order of tests, with a counter of its own, so showing one event's offer does not
    // delay the other's.
    if (events && events->isLiveEventAvailable("BOSSFIGHT") && skills.Flamethrower->IsLocked() &&
        skills.MachineGun->IsLocked() &&
        checkOfferAvailability(hub.GetMenuEntrancesCounterOffer2(), "CompleteBossesOfferFrequency",
                               [&hub](int counter) { hub.SetMenuEntrancesCounterOffer2(counter); })) {
        return offerAt(kBossesOfferPosition);
    }
    return std::nullopt;
}

// An offer has to pass three tests: it is one of the popup offers, its mission has come if it is a
// welcome offer, and it was neither bought, restored nor shown before.
bool MenuStateManager::canOfferBeShownAsPopup(const std::optional<ShopOffer>& offer) {
    if (!offer) return false;
    const ShopOffersManager& offers = *ShopOffersManager::Instance();
    const bool mayPopUp = std::ranges::any_of(
        kPopupOfferPositions, [&](int position) { return isSameOffer(*offer, offers.PredefinedOfferAt(position)); });
    if (!mayPopUp) return false;
    // Only these two offers depend on a mission. With the fallbacks 4 and 8 they qualify while the
    // highest completed level is 3 and 7; other offers go straight on to the purchase lists.
    if (isSameOffer(*offer, offers.FindPredefinedOffer(suffix::wel_off_1))) {
        if (!isItsMission("WelcomeOffer", 4)) return false;
    } else if (isSameOffer(*offer, offers.FindPredefinedOffer(suffix::wel_off_3))) {
        if (!isItsMission("WelcomeOffer3", 8)) return false;
    }
    const GameData& hub = *GameData::Instance();
    const std::string& productSuffix = offer->TransactionIdSuffix();
    return !Utils::isInArray(productSuffix, hub.GetVerifiedPurchasesIds()) &&
           !Utils::isInArray(productSuffix, hub.GetRestoredPurchasesIds()) &&
           !Utils::isInArray(productSuffix, hub.GetSeenOfferPopups());
}

// Tests a counter and, on success, spends it through the setter. With a counter of 7 and a spacing
// of 4, it stores 3, saves and returns true; with a counter of 3 it returns false and changes
// nothing.
bool MenuStateManager::checkOfferAvailability(int counter, std::string_view interval,
                                              const std::function<void(int)>& setter) {
    // The last fallback, 5, applies to any name not listed, which in this file is the bosses' one.
    // A new interval needs its own case if 5 does not suit it.
    const int spacing =
        RemoteConfigManager::GetPlatformSpecificResourceAttribute("SpecialOffer", interval,
                                                                  interval == "EventsOfferFrequency1"         ? 3
                                                                  : interval == "CompleteHordeOfferFrequency" ? 4
                                                                                                              : 5);
    if (counter < spacing) return false;
    // Subtracting instead of resetting to zero carries the surplus over to the next offer.
    setter(counter - spacing);
    GameData::Instance()->savePlayerData();
    return true;
}

// A reward is due while the player's level is above the last level rewarded; the debug flag
// silences the popup without changing either.
bool MenuStateManager::shouldShowLevelUpPopup() {
    const GameData& hub = *GameData::Instance();
    return hub.getPlayerLevel() > hub.getPlayerLevelRewardGiven() && !hub.DebugDisableLevelUpPopup;
}

bool MenuStateManager::shouldShowRateUsPopup() {
    GameData& hub = *GameData::Instance();
    // An equality again: with the default of 5 the request can appear only while the top mission
    // number is exactly 5.
    const int mission = RemoteConfigManager::GetResourceAttribute("RateUs", "ShownAfterMission", kRateUsAfterMission);
    return mission == hub.topMissionNumber() && !hub.SawRateUsPopup();
}

bool MenuStateManager::CanSubscriptionBeClaimed() { return isSubscriptionClaimDue(); }

// Held back until the main tutorial is complete, so the popup does not interrupt it.
void MenuStateManager::ShowUpdatePopupIfNeeded() {
    if (GameData::shouldGameAskForUpdate() && canShowPopups()) UpdateGamePopup->setActive(true);
}

void MenuStateManager::ShowRestoreNotification() { PanelRestoreInfo->setActive(true); }

/// The store shows the notice again at the next restore.
void MenuStateManager::CloseRestoreNotification() {
    PanelRestoreInfo->setActive(false);
    // The panel is already hidden by now, even when there is no shop to tell.
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->ClosePopup();
}

// Quitting comes last, after the event is sent and the store page opened, as neither could be
// counted on once the game is closing.
void MenuStateManager::OnUpdateGameClick() {
    AnalyticsManager::SendEvent("menu_gotoGameUpdate");
    service<DeviceService>().openAddress(GameData::GetStoreGameURL());
    Utils::ForceQuit();
}

// Ends the running achievement offer when its time is up, and leaves it alone until then.
void MenuStateManager::updateAchievementOfferTimeout() {
    GameData& hub = *GameData::Instance();
    const int duration = RemoteConfigManager::GetNonNegativeResourceAttribute(
        "AchievementOffers", "AchievementOfferDurationSeconds", Utils::DAY_IN_SECONDS);
    // An offer stamped 1000 with a duration of 86400 runs out at 87400 exactly, since the
    // comparison is strict.
    if (hub.AchievementOfferTimestamp() + duration > Utils::getSystemTimestamp()) return;
    hub.AchievementOfferTimestamp() = 0;
    // Clears the current offer and files its id as seen in one step, so
    // getAchievementOfferToDisplay() no longer finds one running.
    hub.AddSeenSpecialOfferId(std::exchange(hub.CurrentlyDisplayedAchievementOffer(), {}));
}

// Takes the next achievement offer off the queue, or returns an empty string when there is none to
// show. An id is returned only on the call that takes it.
std::string MenuStateManager::getAchievementOfferToDisplay() {
    GameData& hub = *GameData::Instance();
    std::string& current = hub.CurrentlyDisplayedAchievementOffer();
    // An offer that is current and not yet filed as seen is still running, so no other may start.
    if (!current.empty() && !Utils::isInArray(current, hub.GetSeenSpecialOfferIds())) return {};

    std::vector<std::string>& queue = hub.AchievementOffersToShow();
    // A first offer that was seen before stays first, and holds back those after it.
    if (queue.empty() || Utils::isInArray(queue.front(), hub.GetSeenOfferPopups())) return {};

    // Copied before the erase, which destroys the queue's first element.
    current = queue.front();
    queue.erase(queue.begin());
    // Starts the clock that updateAchievementOfferTimeout() reads.
    hub.AchievementOfferTimestamp() = Utils::getSystemTimestamp();
    hub.AddSeenOfferPopup(current);
    // Saved at once, so that the shortened queue, the current offer and its start time are stored
    // together.
    hub.savePlayerData();
    return current;
}

}  // namespace corvane
