#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;
class Text;

/// The player's name, class and level at the top of the menu. Its object is named "TopBar".
class TopBarHandler : public Component {
public:
    /// The index of the mission after which the player is invited to log in.
    static constexpr int kLoginHintFromLevel = 4;

    static void describe(Type<TopBarHandler>& type);

    /// Holds the bar at its present values: the XP arrives in portions, through `AddFlyingXp`.
    void AddDelayedXpAmount(int amount, int startLevel, int startRestXp);
    void AddFlyingXp(int amount);

    /// While on, a second fill shows where the XP of `setUpgradedXpValue` would lead.
    void SetUpgradeFillActive(bool active);
    void setUpgradedXpValue(int xp) { upgradedXpValue = xp; }
    void RevertToPreviousAfterUpgradeClose();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void updatePlayerName();
    void PlayerClassHasChanged();
    void followProfile();
    void takeLandedXp();
    void previewUpgrade();
    void showLevel(int shownLevel);
    void ShowFlyingXpLandedFx(int amountLeftToShow);
    void updateLoginHint(bool allowShow);

    Ref<Text> levelText, nextLevelText;
    Ref<Image> levelProgressFill, levelUpgradeFill, levelProgressFillFlasher;
    Ref<Image> playerEquippedClassImage;
    Ref<Text> playerNameText;
    /// A bubble with a text below it.
    Ref<Image> loginToFacebookHint;

    /// As shown, which is behind the profile while XP is in flight.
    int level = -1;
    int xpRest = -1;
    int upgradedXpValue = -1;
    bool ShowUpgradeFill = false;
    bool delayedAmount = false;
    /// Landed, and not drawn yet.
    int DelayedXpTotal = 0;
    bool previousFacebookLoginState = false;
    float LastFillAmount = -1;
};

}  // namespace corvane
