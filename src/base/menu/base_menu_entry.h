#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class BaseController;
class CheckInternetConnection;

/// What the menu's base panel and the base's details popup share: the way into the base's own scene, the lock by
/// player level, and the clearing of the base's notices once the player has looked.
class BaseMenuEntry : public Component {
public:
    static void describe(Type<BaseMenuEntry>& type);

    /// Offline, and past the game's tutorial, the no-connection popup comes instead; its retry tries again.
    void startBaseBuildingMode();
    void clearNotifications();

    /// The player's level is below the one that unlocks the base.
    static bool isBaseLockedByLevel();
    /// "Unlocked at level 7".
    static std::string unlockHint();

protected:
    /// The menu's base.
    virtual Ref<BaseController> menuBase() const = 0;

    Ref<CheckInternetConnection> checkInternetConnection;

private:
    void retryEntering();
    Routine enterAfterRetry();
};

}  // namespace corvane
