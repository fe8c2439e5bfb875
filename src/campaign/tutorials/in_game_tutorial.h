#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class AttackButton;
class CameraFollow;
class IngameTextHandler;
class LevelController;
class ObjectiveCircle;
class PlayerController;
class PlayerHealthHandler;
class TalkingPortraits;
class UiRect;

/// Walks a new player through the first mission: the stick, the arrow, shooting, the turret at the nest, the bomb, a
/// grenade and the elite. In a later mission it asks for the health pack once. It runs as numbered states in its late
/// step, and whenever a particular button must be pressed it stops the clock until it is.
///
/// The space base's first visit derives from it: it replaces the start and the late step, and keeps the shared steps
/// below (the portrait bar, the hand, the button locks, stopping and resuming the game).
class InGameTutorial : public Component {
public:
    /// Nothing runs.
    static constexpr int kIdle = 0;
    static constexpr int kFirstMission = 1;
    static constexpr int kHealthPack = 100;
    static constexpr int kHealthPackOver = 103;

    static void describe(Type<InGameTutorial>& type);

    int getTutorialState() const { return _tutorialState; }
    /// The button that the hand shows while the clock waits for it to be pressed; none at other times.
    Ref<SceneObject> getAwaitedButton() const { return _hasStoppedClock ? _awaitedButton : nullptr; }

protected:
    void onStart() override;
    void onLateUpdate() override;
    void onDisable() override;

    /// Fades the portrait bar in, and with `cameraZoom` leans the camera in over 0.66 s.
    void showTutorialBar(bool cameraZoom);
    /// The bar goes a second later; with `cameraZoom` the camera leans back out.
    void hideTutorialBar(bool cameraZoom);
    /// 0 is the game's framing, 1 the close one.
    void cameraTween(float t);
    /// Locks the pause button at once; `delay` real seconds later stops the clock and moves on a state.
    void stopGame(float delay);
    /// Gives the hero back his controls, hides the hand and lets the clock run.
    void startGame();
    /// Moves on a state after `delay` real seconds.
    Routine delayStep(float delay);
    void setHandIndicatorUIPosition(Ref<SceneObject> uiItem, bool hideHand);
    void lockActionButtons();
    void unlockActionButtons();
    void focusAttackButton();
    void focusSkillButton(int skillIndex);
    /// Both are squared, and 99999 when there is nothing to measure to.
    float distanceToNest() const;
    float distanceToCurrentObjective() const;

    Ref<CameraFollow> cameraScript;
    /// Carries the pointing hand.
    Ref<SceneObject> handIndicator;
    Ref<SceneObject> joystick;
    Ref<SceneObject> joystickTutorialArrow;
    Ref<SceneObject> attackButton;
    Ref<SceneObject> pauseButton;
    Ref<UiRect> objectivesTracker;
    Ref<TalkingPortraits> talkingPortraits;

    int _tutorialState = kIdle;
    Ref<LevelController> _levelController;
    Ref<SceneObject> _robotFriend;
    Ref<IngameTextHandler> _robotFriendText;
    Ref<SceneObject> _player;
    Ref<PlayerHealthHandler> _playerHealth;
    Vec3 _playerInitialPosition;

private:
    struct AmbushSearch;

    void findNest();
    void findRobotFriend();
    void findPlayer();
    void noteHealthPackUse();
    void runState();
    void robotSays(const std::string& key, float time);
    void robotClears(float time);
    void sendStep(std::string_view event) const;
    /// Shows the bar with the line, and freezes the hero but for his gun, before `stopGame`.
    void holdForAction(const std::string& key);
    void resumeAfterAction();
    void showSkillSlot(int skillIndex);

    void initMoveStickToRun();
    void moveStickToRun();
    void swayJoystickArrow();
    void followTheArrowIndicator();
    void ambush(float distanceToObjective, float distanceToPlayer, float spawnRadius, int numEnemies);
    void showTapToShot();
    void tapToShot();
    void showTurretButton();
    void placeTurret();
    void enterTheCircle();
    void initEliminateEnemiesFromTheHive();
    void eliminateEnemiesFromTheHive();
    void plantBomb();
    void showBombHints();
    void showUseGrenade();
    void useGrenade();
    void showKillElite();
    void killElite();
    void showLocateTheWarp();
    void showMedkitButton();
    void useMedkit();

    Routine stopAfter(float delay);
    Routine spawnEnemies(int numEnemies, float spawnRadius, float distaneToPlayer);
    Routine spawnEnemiesForGranade(int numEnemies, float spawnRadius, float distaneToPlayer);
    Routine placeAmbush(int numEnemies, float spawnRadius, float distaneToPlayer, AmbushSearch search);

    /// How far the stick's arrow sways along its own axis, in the units of its parent.
    float joystickArrowSway = 1;
    /// Where the objective tracker waits, from its own place, until the hero first moves.
    Vec2 trackerParkingOffset{-600, 0};

    Vec3 _joystickTutorialArrowPosition;
    Vec3 _joystickPosition;
    Vec2 _trackerPosition;
    int _attackButtonUseCount = 0;
    int _medkitUseCount = 0;
    int _medkitSkillIndex = -1;
    Ref<SceneObject> _nest;
    Ref<ObjectiveCircle> _nestObjectiveCircle;
    bool _inTheCircle = false;
    bool _hasStoppedClock = false;
    Ref<SceneObject> _awaitedButton;
};

}  // namespace corvane
