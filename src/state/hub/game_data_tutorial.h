#pragma once

#include "state/hub/accessor_family.h"

namespace corvane {

/// The player's way through the guided tutorial.
class GameDataTutorial : public AccessorFamily<GameDataTutorial> {
public:
    bool& tutorialFirstGameplayCompleted();
    bool& tutorialSecondGameplayCompleted();
    bool& tutorialMedkitGameplayCompleted();
    bool& tutorialAbilityUpgradeCompleted();
    bool& tutorialTrophyRoomCompleted();
    bool& tutorialGearUpgradeCompleted();
    bool& tutorialDailyRewardsCompleted();
    bool& tutorialDeriziEscapedCompleted();

    /// The trophy room and the boss's escape do not count.
    bool isTutorialCompleted() const;

    /// Marks every step but the trophy room's, equips the three starting gear items, and saves.
    void completeTutorialWithoutUltraBossAnimation();
    /// The same for the tutorial's last step, which also reports it.
    void completeTutorial();
    /// The same for developers, with the trophy room; then goes to the main menu.
    void completeTutorialWithReload();

    Event<> TutorialCompleted;
};

}  // namespace corvane
