#include "engine/data/data_node.h"
#include "engine/data/settings.h"
#include "services/analytics/analytics_service.h"
#include "services/local_service.h"

namespace corvane {
namespace {

constexpr std::string_view kCollectionSetting = "analytics.collectionEnabled";
constexpr std::string_view kInstanceIdSetting = "analytics.instanceId";
constexpr std::string_view kPrivacyPageSetting = "analytics.privacyPage";

class LocalAnalytics final : public AnalyticsService, public LocalService {
public:
    LocalAnalytics() : LocalService("analytics") {}

    void logEvent(std::string_view event, const std::vector<AnalyticsParameter>& parameters) override {
        if (!accepts()) return;
        DataNode values = DataNode::map();
        for (const AnalyticsParameter& parameter : parameters)
            values[parameter.name] = std::visit([](const auto& value) { return DataNode(value); }, parameter.value);
        record("event", DataNode::map({{"name", event}, {"parameters", values}}));
    }

    void setUserProperty(std::string_view property, std::string_view value) override {
        if (accepts()) recordChange("property", property, value);
    }

    void setCollectionEnabled(bool enabled) override { settings().setInt(kCollectionSetting, enabled); }

    void requestInstanceId(Callback<std::optional<std::string>> done) override {
        answerLater({this, [done](bool succeeded) {
                         done(succeeded ? std::optional(installationId(kInstanceIdSetting)) : std::nullopt);
                     }});
    }

    void requestPrivacyPage(Callback<std::string> found, Callback<std::string> failed) override {
        answerLater({this, [found, failed](bool succeeded) {
                         const std::string address = settings().getText(kPrivacyPageSetting);
                         if (!succeeded) return failed("the service did not answer");
                         if (address.empty()) return failed("no address is set");
                         found(address);
                     }});
    }

private:
    bool accepts() { return settings().getInt(kCollectionSetting, 1) != 0 && succeeds(); }
};

}  // namespace

std::unique_ptr<AnalyticsService> AnalyticsService::create() { return std::make_unique<LocalAnalytics>(); }

}  // namespace corvane
