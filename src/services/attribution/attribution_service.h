#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace corvane {

using AttributionPayload = std::vector<std::pair<std::string, std::string>>;

/// Knows which campaign brought the player, and counts a few key events for it.
class AttributionService {
public:
    static std::unique_ptr<AttributionService> create();
    virtual ~AttributionService() = default;

    virtual void start(std::string_view developerKey, std::string_view applicationId) = 0;
    /// `arrived` gets the install's conversion record as JSON text. After a failure it does not run.
    virtual void requestConversionData(Callback<std::string> arrived) = 0;
    virtual void sendEvent(std::string_view name, const AttributionPayload& payload) = 0;
};

}  // namespace corvane
