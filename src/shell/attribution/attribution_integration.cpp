/*
 * Starts the attribution service and forwards events to it. The first component to start in a run
 * does the set-up: it starts the service, asks for the conversion data, schedules the launch event
 * and registers two console commands. The answer arrives later through a static callback and is
 * kept in state shared by the whole run, where conversionData reads it. Events and purchases can
 * be sent without an instance, as both go through the static TrackEvent.
 */
#include "shell/attribution/attribution_integration.h"

#include "engine/core/format.h"
#include "engine/data/json.h"
#include "engine/data/settings.h"
#include "engine/scene/describe.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "state/console_command_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kDeveloperKeySetting = "attribution.developerKey";
constexpr float kLaunchEventDelay = 2;
constexpr double kTestPrice = 1.99;

struct AttributionState {
    bool IsInitialized = false;
    std::optional<ConversionData> conversionDataObject;
};

// Takes the same path as a real purchase, with the application's id plus ".test" as the content.
void sendTestPurchase() {
    AttributionIntegration::TrackPurchase(service<DeviceService>().applicationId() + ".test", "purchase", kTestPrice,
                                          "usd");
}

}  // namespace

void AttributionIntegration::describe(Type<AttributionIntegration>& type) {
    DESCRIBE_FIELDS(type, AndroidPackageName, IOSAppID, AmazonPackageName);
}

void AttributionIntegration::onStart() {
    // The exchange sets the flag and returns its old value in one step: the first component sees
    // false and carries on, later ones see true and leave the service, launch event and commands
    // alone.
    if (std::exchange(runState<AttributionState>().IsInitialized, true)) return;
    object().keepAcrossScenes();

    service<AttributionService>().start(DevKey(), AndroidPackageName);
    service<AttributionService>().requestConversionData(&onConversionData);
    callAfter(kLaunchEventDelay, [] { TrackEvent("AppLaunch"); });
    registerCommands();
}

void AttributionIntegration::registerCommands() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "attributionTestEvent", [] { TrackEvent("test_event"); }, "Sends a test event to the attribution service");
    ConsoleCommandManager::RegisterConsoleCommand("attributionTestPurchase", &sendTestPurchase,
                                                  "Sends a test purchase to the attribution service");
}

std::string AttributionIntegration::DevKey() { return settings().getText(kDeveloperKeySetting); }

void AttributionIntegration::onConversionData(const std::string& json) {
    // Another delivery replaces the whole object, so fields are not merged with those of an
    // earlier one.
    runState<AttributionState>().conversionDataObject = fromData<ConversionData>(parseJson(json), {.isStrict = false});
}

// Returns a reference into the run's state, so a caller that holds on to it sees later deliveries.
const std::optional<ConversionData>& AttributionIntegration::conversionData() {
    return runState<AttributionState>().conversionDataObject;
}

void AttributionIntegration::TrackEvent(std::string_view eventName, const AttributionPayload& eventPayload) {
    service<AttributionService>().sendEvent(eventName, eventPayload);
}

void AttributionIntegration::TrackPurchase(std::string_view contentID, std::string_view contentType, double revenue,
                                           std::string_view currency) {
    TrackEvent("af_purchase", {{"af_content_id", std::string(contentID)},
                               {"af_content_type", std::string(contentType)},
                               {"af_revenue", formatNumber(revenue, "F2")},
                               {"af_currency", std::string(currency)}});
}

}  // namespace corvane
