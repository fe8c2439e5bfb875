/*
 * Gathers analytics events in memory and writes them to the journal in batches. logEvent() starts
 * the clock with the first held event and flushes a full batch; update() flushes one whose clock
 * has run out. A failed flush keeps the events and restarts the clock, so they go with a later
 * batch. User properties are not held: they are recorded at once or dropped.
 */
#include <vector>

#include "engine/core/time.h"
#include "engine/data/data_node.h"
#include "engine/data/settings.h"
#include "engine/scene/engine.h"
#include "services/analytics/analytics_service.h"
#include "services/local_service.h"

namespace corvane {
namespace {

constexpr std::string_view kCollectionSetting = "analytics.collectionEnabled";
constexpr std::string_view kInstanceIdSetting = "analytics.instanceId";
constexpr std::string_view kPrivacyPageSetting = "analytics.privacyPage";

/// A batch goes when it has this many events, or when its oldest has waited this long in real time.
constexpr std::size_t kFullBatch = 25;
constexpr float kLongestWaitSeconds = 30;

/// Its journal is what the server has received: a line "batch" with the count, then each of its events.
class LocalAnalytics final : public AnalyticsService, public LocalService {
public:
    LocalAnalytics() : LocalService("analytics") { Engine::onPhase(Phase::Events, {this, &LocalAnalytics::update}); }
    /// The last of a normal quit: what the quitting game logged goes too.
    ~LocalAnalytics() override { flush(); }

    void logEvent(std::string_view event, const std::vector<AnalyticsParameter>& parameters) override {
        if (!collects()) return;
        DataNode values = DataNode::map();
        for (const AnalyticsParameter& parameter : parameters)
            values[parameter.name] = std::visit([](const auto& value) { return DataNode(value); }, parameter.value);
        // Must come before the push, since only the first event of a batch starts the clock.
        if (held.empty()) heldSince = Time::realNow();
        held.push_back(DataNode::map({{"name", event}, {"parameters", values}}));
        // After a failed flush the batch can grow past 25; each further event then tries again at
        // once.
        if (held.size() >= kFullBatch) flush();
    }

    std::size_t flush() override {
        if (held.empty()) return 0;
        if (!succeeds()) {
            // Without a new start time, update() would try again every time it runs. A batch begun
            // at second 100 that fails at 130 is next tried by update() at 160.
            heldSince = Time::realNow();
            return 0;
        }
        const std::size_t count = held.size();
        // The count goes first, so a reader of the journal knows how many event lines follow.
        record("batch", DataNode::map({{"events", static_cast<std::int64_t>(count)}}));
        for (const DataNode& event : held) record("event", event);
        held.clear();
        return count;
    }

    void setUserProperty(std::string_view property, std::string_view value) override {
        if (accepts()) recordChange("property", property, value);
    }

    void setCollectionEnabled(bool enabled) override {
        // They were collected while the player agreed.
        if (!enabled) flush();
        // Saved after the flush. If that flush failed, the held events still go later, as neither
        // flush() nor update() looks at this setting.
        settings().setInt(kCollectionSetting, enabled);
    }

    void requestInstanceId(Callback<std::optional<std::string>> done) override {
        answerLater({this, [done](bool succeeded) {
                         done(succeeded ? std::optional(installationId(kInstanceIdSetting)) : std::nullopt);
                     }});
    }

    void requestPrivacyPage(Callback<std::string> found, Callback<std::string> failed) override {
        answerLater({this, [found, failed](bool succeeded) {
                         // Read when the answer comes. Exactly one of the two callbacks runs, and
                         // a failed request is reported as such even when no address is set.
                         const std::string address = settings().getText(kPrivacyPageSetting);
                         if (!succeeded) return failed("the service did not answer");
                         if (address.empty()) return failed("no address is set");
                         found(address);
                     }});
    }

private:
    // The default of 1 means that collection is on until the player's choice is stored.
    static bool collects() { return settings().getInt(kCollectionSetting, 1) != 0; }
    // The order matters: while collection is off, succeeds() is not asked at all.
    bool accepts() { return collects() && succeeds(); }

    void update() {
        if (!held.empty() && Time::realNow() - heldSince >= kLongestWaitSeconds) flush();
    }

    std::vector<DataNode> held;
    float heldSince = 0;
};

}  // namespace

std::unique_ptr<AnalyticsService> AnalyticsService::create() { return std::make_unique<LocalAnalytics>(); }

}  // namespace corvane
