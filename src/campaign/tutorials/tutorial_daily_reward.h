#pragma once

#include "campaign/tutorials/menu_tutorial.h"
#include "campaign/tutorials/tutorial_step.h"
#include "engine/core/event.h"

namespace corvane {

class Button;
class PopupHandler;
class ScrollToObjectHandler;

/// The last of the menu's tutorials, after the boss has fled: the player is led into the store, where the first free
/// chest is opened, notifications are allowed, and the tap on the galaxy map's button ends the whole tutorial, with
/// the trophy for it. Until that tap
/// nothing of it is kept, so an interrupted run starts again at the next visit; a player who has opened a free chest
/// already goes straight from the first tap to the last.
class TutorialDailyReward : public MenuTutorial {
public:
    static void describe(Type<TutorialDailyReward>& type);

    Event<> tutorialEventRewardChest;
    Event<> tutorialEventFinish;

private:
    /// Below and to the right of the store's button.
    static constexpr Vec2 kHintBesideStore{0.6f, -1.8f};
    static constexpr float kChestHandDelay = 1;
    /// Long enough for the chest to open and deal its cards.
    static constexpr float kChestOpeningSeconds = 4;
    static constexpr float kNotificationsPause = 0.05f;

    void onStart() override;
    void onDisable() override;

    void makeSteps();
    void finish();
    /// The step belongs to this tutorial, whose object hosts the wait.
    Routine delayedTutorialStep(TutorialStep* step, float delay);
    Routine DelayedScrollToFreechest();
    void setStoreScrollEnabled(bool on) const;
    void SendEventTutorialRewardChest();
    void SendEventTutorialFinish();

    Ref<SceneObject> StoreNavigationButton;
    Ref<SceneObject> FreeChestButton;
    Ref<SceneObject> TapToOpenButton;
    Ref<SceneObject> ContinueButton;
    Ref<Button> ClosePopupFadeButton;
    Ref<SceneObject> PlayNavigationButton;
    Ref<corvane::PopupHandler> PopupHandler;
    /// The store's row, which is brought to the free chests' tile and held still while the chest is tapped.
    Ref<ScrollToObjectHandler> ScrollHandler;
    Ref<UiRect> FreeChestsTile;

    TutorialStep step1_clickStore, step2_tapFreeChestTile, step3_tapOpenChest, step4_waitForAnimation,
        step5_pressContinue, step6_popupDailyRewardsPushes;
};

}  // namespace corvane
