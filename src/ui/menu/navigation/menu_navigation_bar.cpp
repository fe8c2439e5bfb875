/*
 * Runs the navigation bar: it lights the active button's icon, makes the button jump and slides
 * the ribbon to it. ChangeActiveButton() dims the old button and lights the new one, with
 * currentActiveButton as the link between calls. While enabled, the bar also listens to the game
 * data and refreshes its notification badges when tokens are added or a skill is upgraded.
 */
#include "ui/menu/navigation/menu_navigation_bar.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "skills/cards/skills_notification_handler.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kLightUpSeconds = 0.2f;
constexpr float kDimSeconds = 0.35f;
constexpr float kCrouchScale = 0.85f;
constexpr float kJumpScale = 1.1f;
constexpr TweenTiming kJump{.seconds = 0.15f, .ease = Ease::InCubic};
// The delay equals the length of the jump, so the landing begins at 0.15 s, when the jump ends,
// and is over at 0.35 s.
constexpr TweenTiming kLanding{.seconds = 0.2f, .ease = Ease::OutCubic, .delay = kJump.seconds};
constexpr TweenTiming kRibbonSlide{.seconds = 0.25f, .ease = Ease::OutBack};

}  // namespace

void NavigationButton::describe(Type<NavigationButton>& type) { DESCRIBE_FIELDS(type, ColoredIconImage); }

void NavigationButton::Colorize(int state) {
    // Without an icon the button does not jump either.
    if (!ColoredIconImage) return;
    const bool isLit = state == 1;
    if (isLit) MakeItJump();
    // Fades from the present alpha, so a change in mid-fade carries on without a visible leap.
    tween(this)
        .value(ColoredIconImage->alpha(), isLit ? 1 : 0, {this, &NavigationButton::UpdateColorAnimation})
        .seconds(isLit ? kLightUpSeconds : kDimSeconds);
}

void NavigationButton::MakeItJump() {
    // Ends a jump still in progress, which would otherwise compete with the new one for the scale.
    tween(this).stop(TweenKind::Scale);
    object().setLocalScale(Vec3::one() * kCrouchScale);
    tween(this).scaleTo(kJumpScale).timing(kJump);
    tween(this).scaleTo(1).timing(kLanding);
}

void NavigationButton::UpdateColorAnimation(float value) {
    // At zero the image is switched off instead and keeps its last positive alpha.
    if (value > 0) ColoredIconImage->setAlpha(value);
    ColoredIconImage->setEnabled(value > 0);
}

void MenuNavigationBar::describe(Type<MenuNavigationBar>& type) {
    DESCRIBE_FIELDS(type, NavigationButtons, Ribbon, NotificationHandlers, vertical, horizontal);
    DESCRIBE_METHODS(type, ChangeActiveButton, HideActiveButtonHighlight, ScheduleUpdateNotifications,
                     UpdateNotificationsStatus);
}

void MenuNavigationBar::onStart() {
    currentActiveButton = NavigationButtons.at(0);
    // When vertical is set, the ribbon stays where the scene placed it until the first change of
    // button.
    if (!vertical) slideRibbonTo(*currentActiveButton);
    currentActiveButton->Colorize(1);
}

void MenuNavigationBar::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    hub->TokensAdded.add(this, &MenuNavigationBar::UpdateNotificationsStatus);
    hub->SkillUpgraded.add(this, &MenuNavigationBar::UpdateNotificationsStatus);
}

void MenuNavigationBar::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    // Undoes onEnable(), so enabling the bar again does not subscribe it twice.
    hub->TokensAdded.removeOwnedBy(*this);
    hub->SkillUpgraded.removeOwnedBy(*this);
}

void MenuNavigationBar::ChangeActiveButton(Ref<NavigationButton> button) {
    // Comes before the early return because HideActiveButtonHighlight() hides the ribbon but keeps
    // the current button; choosing that button again must still bring the ribbon back.
    Ribbon->setActive(true);
    if (button == currentActiveButton) return;
    slideRibbonTo(*button);
    (currentActiveButton ? currentActiveButton : NavigationButtons.at(0))->Colorize(0);
    button->Colorize(1);
    currentActiveButton = button;
}

void MenuNavigationBar::HideActiveButtonHighlight() {
    if (currentActiveButton) currentActiveButton->Colorize(0);
    Ribbon->setActive(false);
}

void MenuNavigationBar::slideRibbonTo(const NavigationButton& button) {
    const auto along = [this](const SceneObject& part) {
        return horizontal ? part.localPosition().x : part.localPosition().y;
    };
    // Local positions can be compared directly here because the ribbon and the buttons share a
    // parent.
    tween(this)
        .value(along(*Ribbon), along(button.object()), {this, &MenuNavigationBar::placeRibbon})
        .timing(kRibbonSlide);
}

void MenuNavigationBar::placeRibbon(float along) {
    // The other coordinates are set to zero, so the ribbon keeps no offset across its axis.
    Ribbon->setLocalPosition(horizontal ? Vec3{along, 0, 0} : Vec3{0, along, 0});
}

void MenuNavigationBar::ScheduleUpdateNotifications(int seconds) {
    callAfter(static_cast<float>(seconds), &MenuNavigationBar::UpdateNotificationsStatus);
}

void MenuNavigationBar::UpdateNotificationsStatus() {
    for (const Ref<SkillsNotificationHandler>& badge : NotificationHandlers) badge->UpdateNotificationStatus();
}

}  // namespace corvane
