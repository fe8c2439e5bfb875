// The commands of notifications, ads, the shop, offers, tournaments and the backend.

#include "backend/game/tournament_end_message.h"
#include "devtools/console/console_arguments.h"
#include "devtools/console/console_manager.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "leaderboards/kvel_leaderboard_data.h"
#include "live_events/live_event.h"
#include "live_events/live_events_controller.h"
#include "live_events/live_events_panel_handler.h"
#include "services/services.h"
#include "services/store/store_service.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/deep_links/deeplink.h"
#include "shell/notifications/push_notifications_manager.h"
#include "shell/social/achievement_ids.h"
#include "shell/social/social_manager.h"
#include "shell/transitions/fade_manager.h"
#include "shell/transitions/transition_manager.h"
#include "shop/ads/advertisement_manager.h"
#include "shop/offers/shop_offer_popup_handler.h"
#include "shop/offers/shop_offers_config.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/store/shop_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/menu_state_manager.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

constexpr auto kTestPushDelay = 15s;
constexpr std::string_view kTestPushMessage = "This is a test notification";
constexpr int kTestPushes = 3;
/// Of the backend's leaderboards, the one that the ping asks.
constexpr int kPingLeaderboard = 1000;
constexpr int kPingScores = 50;
/// A random place and score for "tendmsg".
constexpr int kLastRandomPlace = 18;
constexpr int kLeastRandomScore = 60;
constexpr int kMostRandomScore = 179;
constexpr int kLeagues = 5;

/// In the order in which "fakeRestore" restores them.
constexpr std::string_view kRestoredProducts[] = {"ext_off_2", "ext_off_3", "ext_off_4", "ext_off_5", "removeallads"};

struct AchievementKey {
    std::string_view key;
    std::string_view id;
};

constexpr AchievementKey kAchievements[] = {{"rookie", AchievementIds::kRookie},
                                            {"hunter", AchievementIds::kHunter},
                                            {"realcorvane", AchievementIds::kRealCorvane},
                                            {"explorer", AchievementIds::kExplorer},
                                            {"pragmatic", AchievementIds::kPragmatic}};

/// Straight to the device: the pending list would drop a delay as short as the usual one, and withdraw any other
/// before it comes while the game runs.
void schedulePush(LocalPushNotificationIds id, std::chrono::seconds delay, std::string message) {
    if (const Ref<PushNotificationsManager> pushes = PushNotificationsManager::Instance()) {
        pushes->SendTestNotification(id, delay, PushNotificationsManager::kTitle, std::move(message));
    }
}

/// Those on now, in the schedule's order.
std::vector<std::shared_ptr<LiveEvent>> activeLiveEvents() {
    const Ref<LiveEventsController> events = LiveEventsController::Instance();
    return events ? events->getEvents(true) : std::vector<std::shared_ptr<LiveEvent>>{};
}

/// The event tiles of the menu show the new test data.
void regenerateEventTiles() {
    if (const Ref<LiveEventsPanelHandler> panel = findAny<LiveEventsPanelHandler>()) {
        panel->DestroyTiles();
        panel->ReGenerate();
    }
}

/// Starts the store's purchase of a product, when the store knows it.
bool purchase(std::string_view fullId) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const StoreProduct* product = shop ? shop->GetProduct(fullId) : nullptr;
    if (!product) return false;
    shop->InitiatePurchaseOnShopManager(*product);
    return true;
}

}  // namespace

/// A number from 1 up is the delay in seconds; anything else gives the usual push.
void ConsoleManager::sendTestPush(const std::string& text) {
    const int delay = getIntFromArgs(text);
    if (delay < 1) {
        return schedulePush(LocalPushNotificationIds::NOTIFY_TEST, kTestPushDelay, std::string(kTestPushMessage));
    }
    schedulePush(LocalPushNotificationIds::NOTIFY_TEST, std::chrono::seconds(delay),
                 formatText("{0} - after {1} sec.", kTestPushMessage, delay));
}

/// Under one id, so that only the last stays waiting.
void ConsoleManager::sendTestPushes() {
    for (int push = 0; push < kTestPushes; ++push) {
        schedulePush(LocalPushNotificationIds::NOTIFY_BASE_ATTACK, kTestPushDelay,
                     formatText("{0} ({1})", kTestPushMessage, push));
    }
}

/// As the deep link's own words, never as a bundle that has been paid for.
void ConsoleManager::runDeeplink(const std::string& text) {
    if (const Ref<Deeplink> runner = Deeplink::Instance()) runner->execute(text, false);
}

void ConsoleManager::showOffer(int index) {
    const Ref<ShopOffersManager> offers = ShopOffersManager::Instance();
    const Ref<MenuStateManager> menu = findAny<MenuStateManager>();
    if (!offers || !menu) return;
    const std::vector<ShopOffer>& list = offers->ShopOffersConfig->ShopOffersList;
    if (index < 0 || index >= std::ssize(list)) {
        return ConsoleArguments::refuse("popoffer", toText(index),
                                        formatText("an offer from 0 to {0}", std::ssize(list) - 1));
    }
    const Ref<ShopOfferPopupHandler> popup = menu->shopOfferPopup();
    if (!popup || !popup->MainObject) return;
    popup->MainObject->setActive(false);
    popup->object().setLocalScale(Vec3::one());
    popup->SetDisplayedOffer(list[static_cast<std::size_t>(index)]);
    popup->MainObject->setActive(true);
}

void ConsoleManager::pingBackend(const std::string& text) {
    if (text != "" && text != "get" && text != "set" && text != "getscores") {
        return ConsoleArguments::refuse("pingKVEL", text, "get, set or getscores");
    }
    const float asked = Time::realNow();
    const auto answered = [asked, text](Ask&) {
        Debug::Log(formatText("pingKVEL {0}: the backend answered in {1} s", text, Time::realNow() - asked));
    };
    KVELLeaderboardData leaderboards;
    if (text == "set") {
        leaderboards.SetScore(kPingLeaderboard, 0, {this, answered});
    } else if (text == "getscores") {
        leaderboards.GetScores(kPingLeaderboard, 0, kPingScores, {this, answered});
    } else {
        leaderboards.GetPlayerScore(kPingLeaderboard, {this, answered});
    }
}

void ConsoleManager::showGalaxyResetPopup() {
    const Ref<MenuStateManager> menu = findAny<MenuStateManager>();
    if (!menu) return Debug::LogError("Cannot find MenuStateManager, are you sure you are in menu?");
    menu->showGalaxyResetPopup();
}

/// A message for each event on now, at that place (from 1), or at a random one.
void ConsoleManager::sendTournamentEndMessages(int place) {
    const std::vector<std::shared_ptr<LiveEvent>> events = activeLiveEvents();
    if (events.empty()) Debug::LogWarning("tendmsg: no live event is on now");
    for (const std::shared_ptr<LiveEvent>& event : events) {
        TournamentEndMessage message;
        message.tid = event->tournamentId;
        message.bp = place > 0 ? place - 1 : Random::range(0, kLastRandomPlace + 1);
        message.sv = Random::range(kLeastRandomScore, kMostRandomScore + 1);
        message.tcfg = {.eventLevel = event->eventLevel + 1, .eventType = event->eventType};
        GameData::Instance()->AddTournamentEndMessage(message);
    }
    regenerateEventTiles();
}

void ConsoleManager::setTournamentLeague(int league) {
    const std::vector<std::shared_ptr<LiveEvent>> events = activeLiveEvents();
    if (events.empty()) Debug::LogWarning("tleague: no live event is on now");
    for (const std::shared_ptr<LiveEvent>& event : events) {
        GameData::Instance()->setTournamentLeagueIndex(event->eventType, event->eventLevel,
                                                       std::clamp(league, 1, kLeagues) - 1);
    }
    regenerateEventTiles();
}

void ConsoleManager::unlockAchievement(const std::string& key) {
    const AchievementKey* found = std::ranges::find(kAchievements, key, &AchievementKey::key);
    if (found == std::end(kAchievements)) return Debug::LogWarning("There is no this type of achievement");
    if (const Ref<SocialManager> social = SocialManager::Instance()) social->UnlockAchievement(found->id);
}

// The outcome is not wanted, but a stored callback tells the ads that a video is on show.
void ConsoleManager::showRewardedVideo() {
    if (const Ref<AdvertisementManager> ads = AdvertisementManager::Instance()) ads->ShowRewardedVideo([](bool) {}, "");
}

void ConsoleManager::showInterstitial() {
    if (const Ref<AdvertisementManager> ads = AdvertisementManager::Instance()) ads->ShowInterstitial([](bool) {});
}

/// Only the object that such a panel would hang on.
void ConsoleManager::showAdsDebug() { SceneObject::create("AdsDebug"); }

void ConsoleManager::useRealAds() {
    if (const Ref<AdvertisementManager> ads = AdvertisementManager::Instance()) ads->IsTestDevice = false;
}

void ConsoleManager::openBaseBuilding() { TransitionManager::request("BaseBuilding"); }

void ConsoleManager::fakeBuy(const std::string& suffix) {
    if (!purchase(ShopManager::GetProductIdPrefix() + suffix)) {
        ConsoleArguments::refuse("fakeBuy", suffix, "a product that the store knows");
    }
}

void ConsoleManager::fakeRestore() {
    if (const Ref<FadeManager> fade = FadeManager::Instance(); fade && fade->Fade) fade->Fade->setActive(true);
    if (ShopManager::Instance()) start(restoreInTurn());
}

/// The store takes one purchase at a time and refuses the others meanwhile, so each waits for the answer to the one
/// before. The answers count as restores.
Routine ConsoleManager::restoreInTurn() {
    const StoreService& store = service<StoreService>();
    for (const std::string_view product : kRestoredProducts) {
        co_await until([&store] { return !store.isBuying(); });
        const Ref<ShopManager> shop = ShopManager::Instance();
        if (!shop) co_return;
        shop->IsRestore = true;
        purchase(ShopManager::GetProductIdPrefix() + std::string(product));
    }
}

void ConsoleManager::repeatAutoRestore() { Utils::repeatAutoRestore(); }

/// With whatever offer the popup holds.
void ConsoleManager::showWelcomeOffer() {
    const Ref<MenuStateManager> menu = findAny<MenuStateManager>();
    if (!menu || !menu->shopOfferPopup() || !menu->shopOfferPopup()->MainObject) return;
    menu->shopOfferPopup()->MainObject->setActive(true);
}

void ConsoleManager::enablePushes() {
    if (const Ref<PushNotificationsManager> pushes = PushNotificationsManager::Instance()) pushes->Register();
    GameData::Instance()->allowedNotifications() = true;
}

/// The robot's tier is left alone: this once shared the handler of "roboTier".
void ConsoleManager::sendBufferedAnalytics() {
    Debug::Log(formatText("analyticsFlush: {0} held events sent", AnalyticsManager::SendHeldEvents()));
}

void ConsoleManager::readAnalyticsConfig(const std::string& text) {
    const std::vector<std::string> words = split(trim(text), ' ');
    if (words.size() != 2) return ConsoleArguments::refuse("analyticsConfig", text, "a resource and an attribute");
    Debug::Log(formatText("analyticsConfig: the analytics service keeps no configuration, so {0} {1} has no value",
                          words[0], words[1]));
}

/// A breadcrumb and a key that mark the report that follows as a test.
void ConsoleManager::markTestCrash() {
    CrashReportHelper::SetKeyValue("test_crash", true);
    CrashReportHelper::Log("A test crash was asked for from the developer console");
}

}  // namespace corvane
