/*
 * Decides when the special offer's badge shows by comparing two start times in the profile, that
 * of the current period and that of the last period noticed. While they differ, a countdown runs
 * in view of the tile list, and its end copies the first over the second.
 */
#include "shop/offers/special_offer_notification_handler.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"
#include "shop/offers/shop_special_offer_tile_handler.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void SpecialOfferNotificationHandler::describe(Type<SpecialOfferNotificationHandler>& type) {
    type.base<NotificationHandler>();
    DESCRIBE_FIELDS(type, Viewport, ScrollContent);
    DESCRIBE_STATE(type, displayTimeRemaining);
}

bool SpecialOfferNotificationHandler::IsNotificationActive() const {
    GameData& hub = *GameData::Instance();
    const std::int64_t start = hub.SpecialOfferTimestamp();
    // A period that is over lights the badge even if it was noticed: with both times at 1000, it
    // returns at 87400.
    if (Utils::getSystemTimestamp() >= start + ShopSpecialOfferTileHandler::SPECIAL_OFFER_DURATION) return true;
    return start != hub.SpecialOfferNotificationTimestamp();
}

void SpecialOfferNotificationHandler::onUpdate() {
    NotificationHandler::onUpdate();
    GameData& hub = *GameData::Instance();
    if (hub.SpecialOfferTimestamp() == hub.SpecialOfferNotificationTimestamp()) return;
    if (displayTimeRemaining > 0) {
        // Scrolling away pauses the countdown without resetting it: after one second in view, two
        // more are enough later.
        if (ScrollContent->object().position().x > kNearStart) displayTimeRemaining -= Time::delta();
        return;
    }
    // The countdown is refilled for the next period, and the save keeps the badge from returning
    // for this one after a restart.
    displayTimeRemaining = kDisplaySeconds;
    hub.SpecialOfferNotificationTimestamp() = hub.SpecialOfferTimestamp();
    hub.savePlayerData();
}

}  // namespace corvane
