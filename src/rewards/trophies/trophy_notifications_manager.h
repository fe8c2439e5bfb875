#pragma once

#include <string>

#include "engine/data/asset.h"
#include "state/persistent.h"

namespace corvane {

class Image;
class Text;
class Trophy;
class TrophyTier;

/// Slides a toast in from the top for each completed trophy and task, one after another, in any scene. It works from
/// the profile's queue, so toasts that a closed game did not show come at the next visit of the menu.
class TrophyNotificationsManager : public Persistent<TrophyNotificationsManager> {
public:
    static void describe(Type<TrophyNotificationsManager>& type);

    /// Starts on the queue's first id, unless a toast is up.
    void showNotificationsIfNecessary();
    /// Whether a toast is on its way in, up or on its way out.
    bool isShowing() const { return static_cast<bool>(noficationsAnimationCoroutine); }

    float targetNotificationPosition = 510;
    float hiddenNotificationPosition = 800;

private:
    void onCreate() override;
    void onUpdate() override;

    void startToast(const std::string& trophyId);
    Routine showNotificationAnimation(std::string trophyId);
    /// Fills the toast; false for an id that the catalogue does not know.
    bool fill(const std::string& trophyId);
    void showNext();

    Ref<SceneObject> TileBackground;
    Ref<Image> Header, TrophyIcon, TrophyIconBackground;
    Ref<Text> HeaderText, TrophyDescriptionText;

    RoutineHandle noficationsAnimationCoroutine;
};

/// A badge, such as the one on the trophy room's button: how many trophies of its tiers wait to be claimed, and
/// optionally how many of them are finished out of all.
class TrophiesNotificationHandler : public Component {
public:
    static void describe(Type<TrophiesNotificationHandler>& type);

    void UpdateNotificationStatus();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    void onTrophyCompleted(const AssetRef<Trophy>&) { UpdateNotificationStatus(); }
    void onTrophyClaimed(const AssetRef<Trophy>&) { UpdateNotificationStatus(); }

    std::vector<AssetRef<TrophyTier>> TargetTiers;
    Ref<SceneObject> NotificationObject;
    Ref<Text> TrophiesCountText;
    /// Optional.
    Ref<Text> TrophiesAmountText;
};

}  // namespace corvane
