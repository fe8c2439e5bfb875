#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/badges/notification_handler.h"

namespace corvane {

class Text;

/// The count on the shop's navigation button of the tile badges that are lit.
class ShopNotificationHandler : public Component {
public:
    static void describe(Type<ShopNotificationHandler>& type);

private:
    void onUpdate() override;

    Ref<Text> NotificationsAmountText;
    Ref<SceneObject> NotificationObject;
    std::vector<Ref<NotificationHandler>> NotificationHandlers;
    /// -1, so that the first frame applies whatever it counts.
    int prevNumberOfNotifications = -1;
};

/// Lit while the day's free coins wait to be claimed.
class FreeCoinsNotificationHandler : public NotificationHandler {
public:
    static void describe(Type<FreeCoinsNotificationHandler>& type) { type.base<NotificationHandler>(); }
    bool IsNotificationActive() const override;
};

/// Lit while the day's free gems wait to be claimed. The video that follows a claim does not light it.
class FreeGemsNotificationHandler : public NotificationHandler {
public:
    static void describe(Type<FreeGemsNotificationHandler>& type) { type.base<NotificationHandler>(); }
    bool IsNotificationActive() const override;
};

}  // namespace corvane
