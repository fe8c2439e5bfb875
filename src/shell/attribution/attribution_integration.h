#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/attribution/attribution_service.h"
#include "shell/attribution/conversion_data.h"

namespace corvane {

/// Starts the install-attribution service once a run, and sends it the game's key events.
class AttributionIntegration : public Component {
public:
    static void describe(Type<AttributionIntegration>& type);

    static void TrackEvent(std::string_view eventName, const AttributionPayload& eventPayload = {});
    static void TrackPurchase(std::string_view contentID, std::string_view contentType, double revenue,
                              std::string_view currency);

    /// None until the service has delivered it.
    static const std::optional<ConversionData>& conversionData();

private:
    void onStart() override;
    void registerCommands();
    static std::string DevKey();
    static void onConversionData(const std::string& json);

    std::string AndroidPackageName;
    /// For builds made for other stores.
    std::string IOSAppID;
    std::string AmazonPackageName;
};

}  // namespace corvane
