/*
 * Sends the game's events and player properties to the analytics service. Events meet in one
 * overload of SendEvent, which checks consent, adds time and name, and passes on the built
 * parameter list. User properties go to the service directly and so check consent for themselves.
 * At start-up one routine obtains the installation id and stores it in the settings, while another
 * waits until that id can be read, then sets the properties and reports the first launch.
 */
#include "shell/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/data/settings.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/attribution/attribution_integration.h"
#include "shell/crash_reports/crash_report_initializer.h"
#include "shell/device/cpu_info.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr std::string_view uniqueIdentifier = "Firebase.uniqueIdentifier";
constexpr std::string_view kStoreName = "google";
constexpr double kHertzPerMegahertz = 1e6;

// A missing profile counts as no consent, so code that has passed this check can use
// GameData::Instance() without testing it again.
bool hasConsent() { return GameData::Instance() && GameData::Instance()->GetGDPRAnalyticsAndSupport(); }

/// Null when there is none.
const char* faultOfPurchase(int quantity, std::string_view productID, float productCost, std::string_view currency) {
    // The first failing check decides the message. A price of 0 passes, a quantity of 0 does not.
    if (productID.empty()) return "IAP event illegal argument: productId cannot be empty";
    if (currency.empty()) return "IAP event illegal argument: currency cannot be empty";
    if (quantity < 1) return "IAP event illegal argument: quantity must be greater than zero";
    if (productCost < 0) return "IAP event illegal argument: productPrice must be greater than or equal to zero";
    return nullptr;
}

// Each AddParam formats its value at once, so the builder keeps no link to `conversion`. The chain
// yields a reference to a temporary, and returning by value copies it before the temporary ends.
AnalyticsEventBuilder describeFirstLaunch(const ConversionData& conversion) {
    return AnalyticsEventBuilder()
        .AddParam("af_is_first_launch", conversion.is_first_launch)
        .AddParam("af_af_status", conversion.af_status)
        .AddParam("af_agency", conversion.agency)
        .AddParam("af_media_source", conversion.media_source)
        .AddParam("af_is_fb", conversion.is_fb)
        .AddParam("af_adgroup", conversion.adgroup)
        .AddParam("af_adgroup_id", conversion.adgroup_id)
        .AddParam("af_campaign_id", conversion.campaign_id)
        .AddParam("af_adset", conversion.adset)
        .AddParam("af_adset_id", conversion.adset_id)
        .AddParam("af_ad_id", conversion.ad_id)
        .AddParam("device_ram", service<DeviceService>().memoryMegabytes())
        .AddParam("device_cpu_freq", CPUInfo::Info().CPUFreqHz / kHertzPerMegahertz)
        .AddParam("device_cpu_cores", CPUInfo::Info().CPUCount)
        .AddParam("app_store", kStoreName);
}

}  // namespace

void AnalyticsManager::SendEvent(std::string_view name, std::string_view type) {
    SendEvent(name, AnalyticsEventBuilder(), type);
}

// The builder is taken by value, so the two fields added here do not show up in a builder the
// caller kept. As the first value for a key wins, an "eventTime" or "eventName" set by the caller
// stays.
void AnalyticsManager::SendEvent(std::string_view name, AnalyticsEventBuilder builder, std::string_view type) {
    if (!hasConsent()) return;
    builder.AddParam("eventTime", WallClock::nowMilliseconds()).AddParam("eventName", name);
    service<AnalyticsService>().logEvent(name, builder.GetParametersArray(type));
}

void AnalyticsManager::SendPurchase(std::string_view item, std::string_view spentCurrency, int costPerItem,
                                    int quantity) {
    // The consent check is needed here although SendEvent repeats it: the attribution event below
    // does not pass through SendEvent.
    if (!hasConsent() || quantity < 1 || costPerItem < 1) return;
    // "SHOP_AMMO" is reported as "Shop_AMMO"; names with another beginning go out unchanged.
    const std::string itemName = item.starts_with("SHOP_") ? replaceAll(item, "SHOP_", "Shop_") : std::string(item);

    AnalyticsEventBuilder purchase;
    // The cost is that of one item: three items at 50 give cost 50 and quantity 3, not 150.
    purchase.AddParam("item", itemName)
        .AddParam("currency", spentCurrency)
        .AddParam("cost", costPerItem)
        .AddParam("quantity", quantity);
    SendEvent("user_purchase", std::move(purchase), "purchase");
    AttributionIntegration::TrackEvent(
        "af_spent_credits",
        {{"item", itemName}, {"currency", std::string(spentCurrency)}, {"cost", toText(costPerItem)}});
}

void AnalyticsManager::SendCurrencyGiven(std::string_view givenCurrency, double currencyAmount,
                                         std::string_view sourceWhere, int highestCompletedLevel) {
    // The builder is filled even without consent; SendEvent then drops it.
    AnalyticsEventBuilder gift;
    gift.AddParam("currency", givenCurrency)
        .AddParam("amount", currencyAmount)
        .AddParam("source", sourceWhere)
        .AddParam("topMission", highestCompletedLevel);
    SendEvent("economy_currencyGiven", std::move(gift), "currency_given");
}

void AnalyticsManager::SendIAPEvent(int quantity, std::string_view productID, float productCost,
                                    std::string_view currency) {
    // Consent comes first, so without it a bad argument is not logged either.
    if (!hasConsent()) return;
    if (const char* fault = faultOfPurchase(quantity, productID, productCost, currency)) {
        Log::error(fault);
        Log::error("ERROR: IAP event not sent because it received an illegal argument");
        return;
    }
    AnalyticsEventBuilder purchase;
    purchase.AddParam("app_store", kStoreName)
        .AddParam("local_currency", currency)
        .AddParam("cost", productCost)
        .AddParam("product_id", productID)
        .AddParam("quantity", 1);
    SendEvent("iap", std::move(purchase), "iap");
}

void AnalyticsManager::UpdateUserProperties() {
    // Besides stopping the update, this check guarantees the profile that is dereferenced below.
    if (!hasConsent()) return;
    const auto set = [](std::string_view name, const FormatArgument& value) {
        service<AnalyticsService>().setUserProperty(name, value.format({}));
    };
    const GameData& hub = *GameData::Instance();
    // The campaign is known only after the attribution service has answered, so an earlier update
    // leaves this property out.
    if (const auto& conversion = AttributionIntegration::conversionData())
        set("af_campaign_name", conversion->campaign);
    set("game_USDSpent", hub.getTotalUSDSpent());
    set("game_currentSC", hub.getCoins());
    set("game_currentHC", hub.getGems());
    set("game_currentCrystals", hub.getCrystals());
    set("game_playerLevel", hub.getPlayerLevel());
    set("game_topMission", hub.topMissionNumber());
    set("game_currentRank", hub.getPlayerRankLevel());
    set("kvelID", hub.GetLastValidKVELAccountID());
}

std::string AnalyticsManager::GetUserId() { return settings().getText(uniqueIdentifier); }

std::string AnalyticsManager::GetAppVersion() { return service<DeviceService>().applicationVersion(); }

void AnalyticsManager::onCreate() {
    // An id stored by an earlier run is kept, and the service is asked only when there is none.
    if (GetUserId().empty()) start(fetchInstanceId());
}

void AnalyticsManager::onStart() { start(reportStartUp()); }

int AnalyticsManager::SendHeldEvents() { return static_cast<int>(service<AnalyticsService>().flush()); }

/// A paused game may be closed by the system without a word, and what it held would be lost.
void AnalyticsManager::onAppPause(bool isPaused) {
    if (isPaused) SendHeldEvents();
}

/// The service sends what is still held when the run ends, after whatever the rest of the game reports on quitting.
void AnalyticsManager::onAppQuit() { SendEvent("general_sessionEnd"); }

Routine AnalyticsManager::fetchInstanceId() {
    co_await until(&CrashReportInitializer::ServicesReady);
    service<AnalyticsService>().requestInstanceId([](const std::optional<std::string>& id) {
        // If the service supplies no id, the setting stays empty and the next launch asks again.
        if (id) settings().setText(uniqueIdentifier, *id);
    });
}

// Both conditions are checked every 100 ms. The id is among them because the events sent
// afterwards carry it as "user_id"; a run that gets no id goes no further than this wait.
Routine AnalyticsManager::reportStartUp() {
    while (!CrashReportInitializer::ServicesReady() || GetUserId().empty()) co_await WaitUtils::General::WaitFor100Ms;
    UpdateUserProperties();
    // The flag is read from the profile, so the first-launch report is skipped once a run has
    // stored it.
    if (!GameData::Instance()->GetFirstTimeLaunchAnalyticsSent()) co_await reportFirstLaunch();
}

// Waits for the conversion data with no time limit, then pauses once more before reading it. If
// the game closes before the flag is saved, the next run starts the wait again.
Routine AnalyticsManager::reportFirstLaunch() {
    while (!AttributionIntegration::conversionData()) co_await WaitUtils::General::WaitFor1000Ms;
    co_await WaitUtils::General::WaitFor5000Ms;

    // Marked as sent without consent too: a launch reported days later would not be the first.
    SendEvent("first_time_launch", describeFirstLaunch(*AttributionIntegration::conversionData()));
    GameData::Instance()->SetFirstTimeLaunchAnalyticsSent(true);
    // Saved right away, since the flag must outlive this run to prevent a second report.
    GameData::Instance()->savePlayerData();
}

}  // namespace corvane
