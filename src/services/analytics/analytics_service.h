#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/callback.h"

namespace corvane {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Collects what players do. Events are held back and go to the server in batches: once enough have gathered, once
/// the oldest has waited long enough, at `flush`, and at the end of the run.
class AnalyticsService {
public:
    static std::unique_ptr<AnalyticsService> create();
    virtual ~AnalyticsService() = default;

    virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    /// Sends the events held back now, and says how many went. A batch that fails to go stays held for the next try.
    virtual std::size_t flush() = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
    /// While collection is off, events and properties are dropped; those held from before still go. The choice
    /// outlasts the run.
    virtual void setCollectionEnabled(bool enabled) = 0;

    /// The id of this installation; none on failure.
    virtual void requestInstanceId(Callback<std::optional<std::string>> done) = 0;
    /// The address of the page where the player sees the data held about them, or the reason why there is none.
    virtual void requestPrivacyPage(Callback<std::string> found, Callback<std::string> failed) = 0;
};

}  // namespace corvane
