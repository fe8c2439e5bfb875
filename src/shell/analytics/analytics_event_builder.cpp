/*
 * Gathers an event's values as text and works out their types only when the parameter list is
 * asked for. Since the text decides, a string "42" leaves as an integer and "1.5" as a double,
 * whatever the caller passed. The three common fields skip that step and stay text.
 */
#include "shell/analytics/analytics_event_builder.h"

#include "shell/analytics/analytics_manager.h"

namespace corvane {
namespace {

/// Whole numbers beyond 32 bits go out in single precision, which the reports downstream expect.
AnalyticsParameter typed(const std::string& name, const std::string& text) {
    // The integer is tried first, because "42" would also read as a fraction.
    if (const std::optional<int> whole = parseInt(text)) return {name, std::int64_t{*whole}};
    if (const std::optional<float> fraction = parseGroupedFloat(text)) return {name, double{*fraction}};
    return {name, text};
}

}  // namespace

AnalyticsEventBuilder& AnalyticsEventBuilder::AddParam(std::string_view key, const FormatArgument& value) {
    _payload.insert(key, value.format({}));
    return *this;
}

std::vector<AnalyticsParameter> AnalyticsEventBuilder::GetParametersArray(std::string_view type) const {
    std::vector<AnalyticsParameter> parameters{{"type", std::string(type)},
                                               {"user_id", AnalyticsManager::GetUserId()},
                                               {"app_version", AnalyticsManager::GetAppVersion()}};
    for (const auto& [name, text] : _payload) parameters.push_back(typed(name, text));
    return parameters;
}

}  // namespace corvane
