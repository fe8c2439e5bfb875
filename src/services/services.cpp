/*
 * Passes a text command to the local service of a given name. `steer` finds the name in
 * `kServices`, reaches the running service through the entry's function and leaves the command
 * itself to `LocalService::steer`.
 */
#include "services/services.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/text.h"
#include "services/accounts/game_service.h"
#include "services/accounts/social_network_service.h"
#include "services/ads/ad_service.h"
#include "services/analytics/analytics_service.h"
#include "services/attribution/attribution_service.h"
#include "services/crash_reports/crash_report_service.h"
#include "services/device/device_service.h"
#include "services/http/http_service.h"
#include "services/local_service.h"
#include "services/notifications/notification_service.h"
#include "services/remote_config/remote_config_service.h"
#include "services/store/store_service.h"

namespace corvane {
namespace {

// The service interfaces are not related to `LocalService`, so this casts across to the other base
// of the concrete class. A service that lacks that base makes the cast throw `std::bad_cast`.
template <class S>
LocalService& localVersionOf() {
    return dynamic_cast<LocalService&>(service<S>());
}

// Holds a function rather than a reference, so the table can be a compile-time constant and a
// service is looked up only when it is steered.
struct NamedService {
    std::string_view name;
    LocalService& (*reach)();
};

constexpr NamedService kServices[] = {
    {"ads", localVersionOf<AdService>},
    {"analytics", localVersionOf<AnalyticsService>},
    {"attribution", localVersionOf<AttributionService>},
    {"crash-reports", localVersionOf<CrashReportService>},
    {"device", localVersionOf<DeviceService>},
    {"game-services", localVersionOf<GameService>},
    {"http", localVersionOf<HttpService>},
    {"notifications", localVersionOf<NotificationService>},
    {"remote-config", localVersionOf<RemoteConfigService>},
    {"social-network", localVersionOf<SocialNetworkService>},
    {"store", localVersionOf<StoreService>},
};

}  // namespace

void Services::steer(std::string_view name, std::string_view command, std::string_view arguments) {
    std::vector<std::string_view> known;
    for (const NamedService& candidate : kServices) {
        if (candidate.name == name) return candidate.reach().steer(command, arguments);
        // Collected only for the message below. Names must match exactly, and an unknown one
        // throws the same exception type as an unknown command.
        known.push_back(candidate.name);
    }
    throw std::invalid_argument(fmt::format("there is no service '{}'; there are {}", name, join(known, ", ")));
}

}  // namespace corvane
