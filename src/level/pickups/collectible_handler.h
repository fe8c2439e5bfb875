#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"
#include "state/game_currency.h"
#include "state/resetable.h"

namespace corvane {

/// A coin or a gem on the ground, and the base of the power-ups. It spins, and flies to a player who comes near.
class CollectibleHandler : public Component, public IResetable {
public:
    static float& ATTRACT_DISTANCE();
    static constexpr float MOVE_SPEED = 10;

    static void describe(Type<CollectibleHandler>& type);

    /// The live list of enabled pickups, oldest first.
    static const std::vector<Ref<CollectibleHandler>>& getCollectibles();
    /// The nearest one within the distance; may be none.
    static Ref<CollectibleHandler> GetCollectibleCloseToLocation(Vec3 position, float maxDistance);
    /// Sends the free pickups around `target` to it, however new they are. False when no pickup anywhere was free.
    static bool CollectCollectiblesCloseToObject(const SceneObject& target);

    void reset() override;
    void SetAttractedCollider(Ref<Collider> collider) { _attractedCollider = collider; }
    bool IsCurrentlyAttracted() const { return static_cast<bool>(_attractedCollider); }

    SoundIds pickupSoundId = SoundIds::SOUND_NONE;
    CoinsSources coinSource = CoinsSources::SOURCE_MANDATORY_OBJECTIVE;
    GameCurrency currencyType = GameCurrency::COINS;
    int currencyAmount = 1;
    /// For a pickup that belongs to no pool.
    bool DestroyInstedOfDisabling = false;

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

    virtual void collect();

    Ref<Collider> _attractedCollider;

private:
    void settle();
    bool isWithinReachOf(const SceneObject& collector) const;
    bool tryCollector(Ref<SceneObject> candidate);
    void lookForCollector();
    void flyToCollector();
    void showAmount() const;

    float _collectDistance = 0;
    float _activeAttractTime = 0;
    bool _isRobotSkillUnlockedAndEquipped = false;
};

}  // namespace corvane
