#pragma once

#include <string_view>

namespace corvane {

/// What analytics and attribution hear of ads. `location` says where in the game the ad was offered.
struct AdReports {
    static void SendAnalyticsEventOnRewardedShow(std::string_view location);
    static void SendAttributionEventOnRewardedShow(std::string_view location);
    /// The attribution events go out again here, whatever the outcome.
    static void SendResultEvent(bool rewarded, std::string_view location, bool withAttributionEvents,
                                std::string_view locationForSuccessEvent);

    static void sendAnalyticsEvent(std::string_view name, std::string_view location);
    /// The event of that kind of ad, and then "ad_show".
    static void sendAttributionEvents(std::string_view kind, std::string_view location);
};

}  // namespace corvane
