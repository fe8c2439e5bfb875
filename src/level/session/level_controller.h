#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "level/map/level_piece.h"
#include "state/util/scene_singleton.h"

namespace corvane {

class AnalyticsEventBuilder;
class Camera;
class CrystalsGameplayHandler;
class CurrencyGameplayHandler;
class DurationElement;
class HealthBarElement;
class HealthHandler;
class LevelGenerator;
class LiveEventResultsScreen;
class PauseScreenHandler;
class PlayerBeacon;
class PlayerController;
class PopupHandler;
class ResultsScreenHandler;
class RewardProgressBar;
class SkillSlot;

/// Runs a mission from the drop to the results, and holds what its other parts look up: `LevelController::Instance()`.
/// In the scene it comes after the `LevelGenerator`, and before the wave spawner and the `MissionController`.
class LevelController : public SceneSingleton<LevelController> {
public:
    /// The unit that is hit, and its attacker.
    using OnEnemyHitDelegate = Event<Ref<SceneObject>, Ref<SceneObject>>;
    using AIKill = Event<>;
    using PlayerSpan = Event<PlayerController&>;

    /// Seconds from the last mandatory objective to the results.
    static constexpr float kVictoryDelay = 0.5f;

    static void describe(Type<LevelController>& type);

    /// Takes the next marker of that type off the map's list. The origin when none is left.
    virtual Vec3 FindSpawnPosition(SpawnType type);
    /// Takes one of the points around the drop site.
    Vec3 getPlayerSpawnPosition();

    /// The hero and the bot players, once they have started.
    void registerPlayer(Ref<SceneObject> playerObject);
    const std::vector<Ref<SceneObject>>& getPlayers() const { return _players; }
    void setPlayerGodMode(bool on, float duration);
    void stopPlayer();
    void OnEnemyHit(Ref<SceneObject> hitUnit, Ref<SceneObject> attacker) {
        OnEnemyHitDelegateCallback(hitUnit, attacker);
    }

    /// Binds the HUD's gear slots to what is equipped.
    virtual void populatePlayerSkills();
    Ref<SkillSlot> getSlot(int index) const { return _skillSlots.at(static_cast<std::size_t>(index)); }
    const std::vector<Ref<SkillSlot>>& getSlots() const { return _skillSlots; }
    void SetAllSkillsInteractable(bool interactable);

    /// Both give a new copy of the HUD's template, for the caller to bind to its unit.
    Ref<HealthBarElement> requestHealthElement() const;
    Ref<DurationElement> RequestDurationElement() const;
    void hideIngameActionPanel();
    Routine showJoinedToTheGameMessage();

    /// After `delay` seconds of game time, if it is still there.
    void activateObject(Ref<SceneObject> target, float delay);
    /// Multiplies the size of the bounds by 1 + `increase`. The meshes are shared, so calls compound.
    static void increaseMeshBounds(const SceneObject& target, float increase);

    void pauseGame();
    void resumeGame();
    void StartGame();

    /// Freezes the hero and opens the results after `delay` seconds. Only the first call counts, until a revive.
    virtual void endGame(float delay);
    virtual void displayEndResults();
    /// The revive screens call this once the hero is back: play goes on, and the mission can end again. If its
    /// objectives have decided it in the meantime, it ends that way.
    void resumeAfterRevive();
    /// The bookkeeping, for when the outcome is final. It runs once, however often it is called.
    void endGameEvents();
    AnalyticsEventBuilder getMissionEndAnalyticsParams(std::string_view result, int fps) const;
    void AllObjectivesCompleted();
    /// Sets the tutorial's flags that winning this mission earns.
    void updateTutorialStatus();

    /// For developers.
    void completeMission();
    void debugEndGame(bool completed);

    /// False while paused and after the end.
    bool gameRunning = false;
    /// The hero. Inactive until the pod has landed, and again after leaving.
    Ref<SceneObject> player;
    Ref<SceneObject> PlayerRobot;
    Ref<PlayerBeacon> playerBeacon;
    /// Drops a bot player of the session.
    Ref<SceneObject> ghostBeaconTemplate;
    Ref<Camera> mainCamera;
    Ref<Camera> uiCamera;
    Ref<SceneObject> lowHPVignetteEffect;
    Ref<PauseScreenHandler> pauseScreen;
    Ref<CrystalsGameplayHandler> crystalsCounter;
    Ref<CurrencyGameplayHandler> hcCounter;
    Ref<CurrencyGameplayHandler> usableRevivesCounter;

    /// A unit, the hero too, is about to take a hit from an attacker.
    OnEnemyHitDelegate OnEnemyHitDelegateCallback;
    /// An enemy has died of the hero's own shot.
    AIKill AIKillCallback;
    /// The hero or a bot player has started.
    PlayerSpan PlayerSpawnCallback;

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override { startLevel(); }
    void onDisable() override;
    void onAppPause(bool isPaused) override;

    virtual void startLevel();

    Ref<ResultsScreenHandler> resultsScreen;
    Ref<LiveEventResultsScreen> liveEventResultsScreen;
    Ref<RewardProgressBar> rewardProgressbar;
    Ref<PopupHandler> popupScreen;
    Ref<SceneObject> tutorialMessageBox;
    Ref<SceneObject> skillSlotsBase;
    Ref<HealthBarElement> healthBarTemplate;
    Ref<DurationElement> durationElement;

    std::vector<Ref<SkillSlot>> _skillSlots;
    Ref<HealthHandler> _playerHealthHandler;
    Ref<LevelGenerator> levelGenerator;
    bool EndResultsAlreadyActivated = false;

private:
    void switchEnemySpawner();
    void placeHeroAndPod();
    void initializeGhosts();
    void generatePlayerSpawns(int count);
    void registerCommands();
    void PlayerHasBeenSpawned(PlayerController& controller);
    void CheckInFromAnotherDeviceDelegate();
    void logInAgain();
    void AfterRestart();

    Routine delayedEndResults(float delay);
    Routine endIfAlreadyDecided();
    void recordVictory();
    void debugEndGameCmd(const std::string& argument);

    Vec3 _meshRendererShadowDirection{0, -1, 1};

    std::vector<Ref<SceneObject>> _players;
    std::vector<Vec3> _playerSpawns;
    int numberOfSpawnedPlayers = 0;
    bool _playerGodModePreviousState = false;
    bool _initDone = false;
    bool isEndRecorded = false;
    /// What the last results showed: true for a victory.
    std::optional<bool> shownOutcome;
};

}  // namespace corvane
