/*
 * Keeps a launch count and a campaign name in the settings and makes the install's conversion
 * record from them. start() raises the count, and the campaign command sets the name that later
 * records report.
 */
#include "engine/data/json.h"
#include "engine/data/settings.h"
#include "services/attribution/attribution_service.h"
#include "services/local_service.h"

namespace corvane {
namespace {

constexpr std::string_view kLaunchesSetting = "attribution.launches";
/// The campaign that the install is put down to; empty for an organic one.
constexpr std::string_view kCampaignSetting = "attribution.campaign";

class LocalAttribution final : public AttributionService, public LocalService {
public:
    LocalAttribution() : LocalService("attribution") {
        addCommand("campaign", [](std::string_view campaign) { settings().setText(kCampaignSetting, campaign); });
    }

    /// The local version has no account, and a key is a secret that stays out of the journal.
    void start(std::string_view /*developerKey*/, std::string_view applicationId) override {
        // Counted before any record is asked for: the first start makes it 1, which still reads as
        // the first launch, and the second makes it 2, which does not.
        settings().setInt(kLaunchesSetting, settings().getInt(kLaunchesSetting) + 1);
        record("start", DataNode::map({{"application", applicationId}}));
    }

    void requestConversionData(Callback<std::string> arrived) override {
        answerLater({this, [arrived](bool succeeded) {
                         // The record is made only when the answer comes, so a campaign set during
                         // the wait is included.
                         if (succeeded) arrived(toJson(conversionRecord()));
                     }});
    }

    void sendEvent(std::string_view event, const AttributionPayload& payload) override {
        // A failed event is dropped, not held for another try.
        if (!succeeds()) return;
        DataNode values = DataNode::map();
        for (const auto& [key, value] : payload) values[key] = value;
        record("event", DataNode::map({{"name", event}, {"parameters", values}}));
    }

private:
    static DataNode conversionRecord() {
        const std::string campaign = settings().getText(kCampaignSetting);
        DataNode conversion =
            DataNode::map({{"is_first_launch", settings().getInt(kLaunchesSetting) <= 1 ? "true" : "false"},
                           {"af_status", campaign.empty() ? "Organic" : "Non-organic"}});
        if (!campaign.empty()) conversion["campaign"] = campaign;
        return conversion;
    }
};

}  // namespace

std::unique_ptr<AttributionService> AttributionService::create() { return std::make_unique<LocalAttribution>(); }

}  // namespace corvane
