#pragma once

#include "ui/badges/notification_handler.h"

namespace corvane {

/// Shows while the free chest of its slot is ready.
class FreeChestNotificationHandler : public NotificationHandler {
public:
    static void describe(Type<FreeChestNotificationHandler>& type);

    bool IsNotificationActive() const override;

private:
    int FreeChestDataIndex = 0;
};

/// A hint that shows while either free chest is ready.
class FreeChestHintHandler : public Component {
public:
    static void describe(Type<FreeChestHintHandler>& type);

private:
    void onUpdate() override;

    Ref<FreeChestNotificationHandler> FreeChestHandler1, FreeChestHandler2;
    Ref<SceneObject> NotificationHint;
};

}  // namespace corvane
