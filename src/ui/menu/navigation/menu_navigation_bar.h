#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class Image;
class SkillsNotificationHandler;

/// A button of the navigation bar, whose coloured icon lights up while it is the active one.
class NavigationButton : public Component {
public:
    static void describe(Type<NavigationButton>& type);

    /// 1 is active; anything else is not.
    void Colorize(int state);
    void MakeItJump();
    void UpdateColorAnimation(float value);

private:
    /// Optional.
    Ref<Image> ColoredIconImage;
};

/// The menu's bar of panel buttons, with a ribbon that slides behind the active one. The ribbon and the buttons are
/// siblings.
class MenuNavigationBar : public Component {
public:
    static void describe(Type<MenuNavigationBar>& type);

    void ChangeActiveButton(Ref<NavigationButton> button);
    /// For a panel that has no button.
    void HideActiveButtonHighlight();
    const std::vector<Ref<NavigationButton>>& getNavigationButtons() const { return NavigationButtons; }

    void ScheduleUpdateNotifications(int seconds);
    void UpdateNotificationsStatus();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    void slideRibbonTo(const NavigationButton& button);
    void placeRibbon(float along);

    std::vector<Ref<NavigationButton>> NavigationButtons;
    Ref<SceneObject> Ribbon;
    std::vector<Ref<SkillsNotificationHandler>> NotificationHandlers;
    /// The ribbon's axis. With both set, it is the horizontal one.
    bool vertical = true;
    bool horizontal = false;

    Ref<NavigationButton> currentActiveButton;
};

}  // namespace corvane
