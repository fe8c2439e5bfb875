#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "services/analytics/analytics_service.h"

namespace corvane {

/// Collects the parameters of one analytics event.
class AnalyticsEventBuilder {
public:
    /// Takes a text, number, flag or named enum. The first value given for a key wins.
    AnalyticsEventBuilder& AddParam(std::string_view key, const FormatArgument& value);

    /// The common fields, then the payload, each value typed by how its text reads.
    std::vector<AnalyticsParameter> GetParametersArray(std::string_view type) const;

private:
    OrderedMap<std::string, std::string> _payload;
};

}  // namespace corvane
