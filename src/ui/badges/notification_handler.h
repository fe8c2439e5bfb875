#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// A wobbling badge that shows while something is waiting for the player. A subclass says when that is.
class NotificationHandler : public Component {
public:
    static void describe(Type<NotificationHandler>& type);

    virtual bool IsNotificationActive() const { return true; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    Ref<SceneObject> NotificationImage;
};

}  // namespace corvane
