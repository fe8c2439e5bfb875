#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "shell/analytics/analytics_event_builder.h"

namespace corvane {

/// The one path to the analytics service. Without the player's consent nothing is sent, and nothing is kept for later.
class AnalyticsManager : public Component {
public:
    struct Currency {
        static constexpr std::string_view HC = "HC";
        static constexpr std::string_view SC = "SC";
        static constexpr std::string_view Crystals = "Crystals";
    };

    static void SendEvent(std::string_view name, std::string_view type = "event");
    static void SendEvent(std::string_view name, AnalyticsEventBuilder builder, std::string_view type = "event");

    /// Spending of the game's own currencies.
    static void SendPurchase(std::string_view item, std::string_view spentCurrency, int costPerItem, int quantity);
    static void SendCurrencyGiven(std::string_view givenCurrency, double currencyAmount, std::string_view sourceWhere,
                                  int highestCompletedLevel);
    /// A completed store purchase. It is always reported as one item.
    static void SendIAPEvent(int quantity, std::string_view productID, float productCost, std::string_view currency);

    /// Call this after changing a balance, the level, the rank or the campaign's progress.
    static void UpdateUserProperties();
    /// The service holds events back and sends them in batches; this sends those held now, and says how many went.
    static int SendHeldEvents();

    /// The id of this installation; empty until the service has supplied it.
    static std::string GetUserId();
    static std::string GetAppVersion();

private:
    void onCreate() override;
    void onStart() override;
    void onAppPause(bool isPaused) override;
    void onAppQuit() override;

    Routine fetchInstanceId();
    Routine reportStartUp();
    Routine reportFirstLaunch();
};

}  // namespace corvane
