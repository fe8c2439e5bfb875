#pragma once

#include "ui/badges/notification_handler.h"

namespace corvane {

class UiRect;

/// The badge of the special offer tile: it marks each new period of the special offer until the player has had the
/// start of the tile list, where the tile sits, in view for a few seconds.
class SpecialOfferNotificationHandler : public NotificationHandler {
public:
    static void describe(Type<SpecialOfferNotificationHandler>& type);

    bool IsNotificationActive() const override;

private:
    static constexpr float kDisplaySeconds = 3;
    /// The content's world x above which the list counts as scrolled to its start.
    static constexpr float kNearStart = -20;

    void onUpdate() override;

    Ref<UiRect> Viewport, ScrollContent;
    float displayTimeRemaining = kDisplaySeconds;
};

}  // namespace corvane
