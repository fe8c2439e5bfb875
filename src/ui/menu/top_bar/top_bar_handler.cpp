/*
 * Draws the player's name, class, level and XP bar. Normally each update compares the shown level
 * and XP with the profile and redraws on a difference. Once XP is announced as delayed, the bar
 * leaves the profile alone and advances only by the portions that land, until it has caught up. An
 * upgrade preview can be laid over either state; it changes the labels and fills but not the
 * stored level and xpRest.
 */
#include "ui/menu/top_bar/top_bar_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "shell/social/social_network_manager.h"
#include "skills/classes/player_class.h"
#include "state/game_data.h"
#include "ui/menu/options/player_panel_handler.h"

namespace corvane {
namespace {

constexpr float kFlashSeconds = 0.1f;
constexpr float kLastFlashSeconds = 0.35f;

}  // namespace

void TopBarHandler::describe(Type<TopBarHandler>& type) {
    DESCRIBE_FIELDS(type, levelText, nextLevelText, levelProgressFill, levelUpgradeFill, levelProgressFillFlasher,
                    playerEquippedClassImage, playerNameText, loginToFacebookHint);
}

void TopBarHandler::onStart() {
    followProfile();
    updatePlayerName();
    // The login state is recorded right after the hint is decided, so the first update does not
    // take it for a change.
    updateLoginHint(true);
    previousFacebookLoginState = SocialNetworkManager::IsLoggedIn();
    // The events report only later changes, so the name and the class icon are drawn once here.
    PlayerClassHasChanged();
}

void TopBarHandler::onEnable() {
    GameData::Instance()->PlayerNameChanged.add(this, &TopBarHandler::updatePlayerName);
    GameData::Instance()->PlayerClassChanged.add(this, &TopBarHandler::PlayerClassHasChanged);
}

void TopBarHandler::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    hub->PlayerNameChanged.removeOwnedBy(*this);
    hub->PlayerClassChanged.removeOwnedBy(*this);
}

void TopBarHandler::onUpdate() {
    // While XP is delayed and nothing has landed, neither branch runs and the bar stands still,
    // even though the profile may already be ahead.
    if (!delayedAmount) {
        followProfile();
    } else if (DelayedXpTotal != 0) {
        takeLandedXp();
    }
    if (ShowUpgradeFill) previewUpgrade();
    // The hint is decided as the menu opens; only logging in takes it away before the next time.
    if (const bool isLoggedIn = SocialNetworkManager::IsLoggedIn(); isLoggedIn != previousFacebookLoginState) {
        previousFacebookLoginState = isLoggedIn;
        if (isLoggedIn) updateLoginHint(true);
    }
    // The flasher copies the fill's length each frame, so a flash covers just the filled part of
    // the bar.
    levelProgressFillFlasher->setFillAmount(levelProgressFill->fillAmount());
}

void TopBarHandler::updatePlayerName() { playerNameText->setText(GameData::Instance()->getPlayerName()); }

void TopBarHandler::PlayerClassHasChanged() {
    const GameData& hub = *GameData::Instance();
    playerEquippedClassImage->sprite =
        hub.GetPlayerClassCardIcon(static_cast<EPlayerClassType>(hub.GetCorvaneClassEquipped()));
}

void TopBarHandler::followProfile() {
    const GameData& hub = *GameData::Instance();
    // Both fields start at -1, so the first call differs from a real profile and draws the bar.
    if (level == hub.getPlayerLevel() && xpRest == hub.getPlayerXp()) return;
    level = hub.getPlayerLevel();
    xpRest = hub.getPlayerXp();
    RevertToPreviousAfterUpgradeClose();
}

void TopBarHandler::RevertToPreviousAfterUpgradeClose() {
    showLevel(GameData::Instance()->getPlayerLevel());
    levelProgressFill->setFillAmount(GameData::Instance()->getPlayerLevelProgress());
}

void TopBarHandler::showLevel(int shownLevel) {
    levelText->setText(std::to_string(shownLevel));
    nextLevelText->setText(std::to_string(shownLevel + 1));
}

void TopBarHandler::AddDelayedXpAmount(int amount, int /*startLevel*/, int /*startRestXp*/) {
    // The amount serves only as a signal to hold the bar. It is not added to anything, as the XP
    // itself is counted when it lands.
    if (amount > 0) delayedAmount = true;
}

void TopBarHandler::AddFlyingXp(int amount) {
    // Portions that land between two updates add up here and are drawn in one step by
    // takeLandedXp.
    DelayedXpTotal += amount;
    if (amount != 0) delayedAmount = true;
    ShowFlyingXpLandedFx(DelayedXpTotal);
}

void TopBarHandler::takeLandedXp() {
    const GameData& hub = *GameData::Instance();
    const int landed = std::exchange(DelayedXpTotal, 0);
    levelProgressFill->setFillAmount(hub.getPlayerLevelProgressAfterAdd(landed, level, xpRest));
    // All three results must be worked out from the old level and xpRest, so level is overwritten
    // only after the last of them.
    const int reached = hub.getPlayerLevelAfterAdd(landed, level, xpRest);
    xpRest = hub.getPlayerRestXPAfterAdd(landed, level, xpRest);
    level = reached;
    showLevel(level);
    // Pairs compare by level first, so level 5 with 10 XP ranks above level 4 with 90. Once the
    // bar has reached or passed the profile, followProfile takes over again and corrects any
    // overshoot.
    if (std::pair(level, xpRest) >= std::pair(hub.getPlayerLevel(), hub.getPlayerXp())) delayedAmount = false;
}

void TopBarHandler::ShowFlyingXpLandedFx(int amountLeftToShow) {
    // The flash fades from full to nothing, over 0.35 seconds when no landed XP is waiting to be
    // drawn and over 0.1 otherwise.
    tween(this)
        .value(1, 0, {levelProgressFillFlasher, &Image::setAlpha})
        .seconds(amountLeftToShow == 0 ? kLastFlashSeconds : kFlashSeconds);
}

void TopBarHandler::SetUpgradeFillActive(bool active) {
    ShowUpgradeFill = active;
    // Only the second fill is hidden here. Labels and main fill altered by the preview need
    // RevertToPreviousAfterUpgradeClose, because followProfile sees no difference in level or
    // xpRest and will not redraw them.
    if (!active) levelUpgradeFill->object().setActive(false);
}

void TopBarHandler::previewUpgrade() {
    if (upgradedXpValue > 0 && !levelUpgradeFill->object().isActiveSelf()) levelUpgradeFill->object().setActive(true);
    const GameData& hub = *GameData::Instance();
    const int reached = hub.getPlayerLevelAfterAdd(upgradedXpValue, level, xpRest);
    // With level 4 shown and enough XP to reach 6, the labels read 6 and 7 and the main fill is
    // emptied, leaving only the second fill. The level field stays 4, so the next update starts
    // from the same base.
    if (reached > level) {
        // Inside a new level, all that shows is preview.
        showLevel(reached);
        levelProgressFill->setFillAmount(0);
    } else {
        if (upgradedXpValue < 1) return;
        showLevel(level);
    }
    const float fill = hub.getPlayerLevelProgressAfterAdd(upgradedXpValue, level, xpRest);
    // The preview runs each update, but the fill is touched only when its amount has changed.
    if (fill != LastFillAmount) {
        levelUpgradeFill->setFillAmount(fill);
        LastFillAmount = fill;
    }
}

void TopBarHandler::updateLoginHint(bool allowShow) {
    // The bubble may be inactive at this point, so the search has to include inactive objects to
    // find its text.
    loginToFacebookHint->findInChildren<Text>(Search::InactiveToo)->setText(Localizer::text("LOGIN_TO_FACEBOOK_HINT"));
    const GameData& hub = *GameData::Instance();
    // An index of 3 is too early and 4 is enough, provided the options were not visited since, the
    // backend syncs and the player is logged out.
    loginToFacebookHint->object().setActive(allowShow && hub.getHighestCompletedLevel() >= kLoginHintFromLevel &&
                                            !hub.IsOptionsPanelVisited() && isProfileSyncOn() &&
                                            !SocialNetworkManager::IsLoggedIn());
}

}  // namespace corvane
