#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace corvane {

class Animator;
class LevelController;
class MovementHandler;
class PlayerHealthHandler;
class ShootingHandler;
class StatusEffectHandler;
class Text;
class ThirdPersonCharacter;
struct SoundSpecs;
enum class CoinsSources : int;
enum class GameCurrency : int;

/// The top component of the hero and of every bot player: it aims, dies, revives, and hands control over and back.
class PlayerController : public Component {
public:
    using PlayerControllerEvent = Event<>;

    static void describe(Type<PlayerController>& type);

    /// Stops the character and takes its target, attacks, movement and status effects away.
    void disablePlayer();
    /// Does nothing while this is inactive or disabled.
    void enablePlayer();
    bool isPlayerDisabled() const { return _isDisabled; }

    /// Revives the character there. It is shown, and gets control back, a second of real time later.
    void respawnPlayer(Vec3 position);
    Routine respawnPlayer(float delay, Vec3 position);

    /// Whether the character picks its own targets whatever the control scheme.
    void setAutoTargeting(bool on) { _autoTargeting = on; }
    /// Whether this character's death ends the mission.
    void setShowingEndResults(bool on) { _showEndResults = on; }

    /// An empty name hides the label.
    void setPlayerName(const std::string& name);
    /// Also the character's team. The model has 16 colours, and higher indices wrap round.
    void setPlayerColor(int colorIndex);
    int getPlayerColor() const { return _playerColorIndex; }

    /// The best hostile unit in range and in sight.
    Ref<SceneObject> findTarget() const;
    /// Passes this character's team support skills to the level's other players.
    void GiveSkillsToOtherTeammates();
    void RecordCollectible(GameCurrency currency, int amount, CoinsSources coinSource);

    float GetPlayerSpeed() const;
    /// -1 while backing away from a target, otherwise 1.
    float GetPlayerForwarAmount() const;
    Vec3 GetPlayerMovementVector() const;

    Ref<SceneObject> heldGun;
    Ref<SceneObject> playerNameBillboarder;
    Ref<Text> playerNameText;
    /// Carries the arrows that point to the objectives.
    Ref<SceneObject> objectiveIndicator;
    /// When none is set, the scene's.
    Ref<LevelController> levelController;
    PlayerControllerEvent OnNameChange;
    int teamID = 0;

private:
    void onCreate() override;
    void onEnable() override { _isDisabled = false; }
    void onStart() override;
    void onUpdate() override;

    void aim();
    void showFiring(bool firing);
    void die();
    Ref<SceneObject> corvaneModel() const;
    void setRagdoll(bool limp);
    void setGunDropped(bool dropped);
    void setModelVisible(bool visible);
    Routine endGameLater();
    Routine showAfterRespawn();
    void playerTookStep();

    void registerCommands();
    void spawnMobs(const std::string& argument);

    Ref<SceneObject> respawnEffect;
    /// A body that takes the held gun's place and look, and falls, when the character dies.
    Ref<SceneObject> standaloneGun;

    Ref<ShootingHandler> _attackHandler;
    Ref<MovementHandler> _movementHandler;
    Ref<ThirdPersonCharacter> _character;
    Ref<StatusEffectHandler> _statusHandler;
    Ref<PlayerHealthHandler> _healthHandler;
    Ref<Animator> _animator;
    Ref<Collider> _collider;
    SoundSpecs* _footsteps = nullptr;
    bool _isDisabled = false;
    bool _autoTargeting = false;
    bool _showEndResults = true;
    float _lastLookTargetTime = 0;
    int _playerColorIndex = 0;
};

}  // namespace corvane
