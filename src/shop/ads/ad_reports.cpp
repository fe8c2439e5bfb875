/*
 * Turns the start and the outcome of an ad into events: analytics gets one event for each report,
 * attribution a pair that shares one payload. The place in the game travels with them as "where".
 */
#include "shop/ads/ad_reports.h"

#include "shell/analytics/analytics_manager.h"
#include "shell/attribution/attribution_integration.h"

namespace corvane {

void AdReports::SendAnalyticsEventOnRewardedShow(std::string_view location) {
    sendAnalyticsEvent("ads_rewardedShow", location);
}

void AdReports::SendAttributionEventOnRewardedShow(std::string_view location) {
    sendAttributionEvents("ad_reward", location);
}

void AdReports::SendResultEvent(bool rewarded, std::string_view location, bool withAttributionEvents,
                                std::string_view locationForSuccessEvent) {
    // An empty second name falls back to the first: "shop" alone reports "shop", while "shop" with
    // "chest" reports "chest". The choice does not depend on `rewarded`, and the attribution
    // events use it too.
    const std::string_view where = locationForSuccessEvent.empty() ? location : locationForSuccessEvent;
    AnalyticsManager::SendEvent(
        "ads_rewardedClose", AnalyticsEventBuilder().AddParam("where", where).AddParam("rewarded", rewarded ? 1 : 0));
    if (withAttributionEvents) SendAttributionEventOnRewardedShow(where);
}

void AdReports::sendAnalyticsEvent(std::string_view name, std::string_view location) {
    AnalyticsManager::SendEvent(name, AnalyticsEventBuilder().AddParam("where", location));
}

void AdReports::sendAttributionEvents(std::string_view kind, std::string_view location) {
    const AttributionPayload payload{{"where", std::string(location)}};
    AttributionIntegration::TrackEvent(kind, payload);
    AttributionIntegration::TrackEvent("ad_show", payload);
}

}  // namespace corvane
