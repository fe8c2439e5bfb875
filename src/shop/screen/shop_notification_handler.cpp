/*
 * The count is polled: onUpdate asks the listed handlers each frame and touches the text and the
 * badge object just when the number has changed. The two handlers below answer from claim
 * timestamps in the profile, so a claim made on a tile lowers the count without a message between
 * the two.
 */
#include "shop/screen/shop_notification_handler.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shop/screen/shop_rewarded_video_tile_handler.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void ShopNotificationHandler::describe(Type<ShopNotificationHandler>& type) {
    DESCRIBE_FIELDS(type, NotificationsAmountText, NotificationObject, NotificationHandlers);
}

void ShopNotificationHandler::onUpdate() {
    const int count = static_cast<int>(std::ranges::count_if(
        NotificationHandlers, [](const Ref<NotificationHandler>& badge) { return badge->IsNotificationActive(); }));
    if (count == prevNumberOfNotifications) return;
    // At zero the text keeps its old number, since the badge object is switched off instead.
    if (count > 0) NotificationsAmountText->setText(std::to_string(count));
    NotificationObject->setActive(count > 0);
    prevNumberOfNotifications = count;
}

bool FreeCoinsNotificationHandler::IsNotificationActive() const {
    // Strictly later: after a claim at 1000 the badge is dark at 87400 and lit from 87401.
    return Utils::getSystemTimestamp() >
           GameData::Instance()->ShopFreeCoinsClaimTimestamp() + ShopRewardedVideoTileHandler::FreeCurrencyInterval;
}

bool FreeGemsNotificationHandler::IsNotificationActive() const {
    return Utils::getSystemTimestamp() >
           GameData::Instance()->ShopFreeGemsClaimTimestamp() + ShopRewardedVideoTileHandler::FreeCurrencyInterval;
}

}  // namespace corvane
