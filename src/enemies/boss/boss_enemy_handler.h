#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "state/config/pool_ids.h"

namespace corvane {

class AIHandler;
class CollectibleSource;
class HealthHandler;
class Image;
class Material;
class Renderer;
class ShakeCameraFX;

/// Added to an enemy, makes it the mission's boss: huge, tough, worth coins and gems, and shown on the HUD's bar. At
/// its death it is put back as it was. What it does is up to a `BossBehaviour`.
class BossEnemyHandler : public Component {
public:
    void setAuraEffectVisiblity(bool visible);

    /// The body stays after death, and this component with it.
    bool DoNotDestroyOnDeath = false;

private:
    void onEnable() override;
    void onDeath();

    void strengthen();
    void dress();
    void scaleBy(float factor);
    void restrain();
    void usePlainBrain();
    void reportFight() const;
    void takeBossBar();
    Routine listenForDeath();

    void dropGemsForStars(const SceneObject& hero);
    void restore();

    /// The final boss and those of live events have a look of their own, and drop no gems.
    bool isShowPiece() const { return _isUltraBossLevel || _isLiveEventFight; }

    float _health = 1000;
    bool _isUltraBossLevel = false;
    bool _isLiveEventFight = false;

    Ref<HealthHandler> _healthHandler;
    /// None once a specialised brain has been replaced.
    Ref<AIHandler> _aiHandler;
    Ref<Renderer> _renderer;
    Ref<CollectibleSource> _collectibleSource;
    Ref<SceneObject> _bossAuraEfect;
    Ref<ShakeCameraFX> _shakeComponent;

    int _initialHealth = 0;
    AssetRef<Material> _initialMaterial;
    PoolIds _initialDeathEffect = PoolIds::POOLED_UNNASSIGNED;
    float _initialDeathEffectScale = 1;
    Ref<Image> _ownBar;
    Ref<SceneObject> _ownBarRoot;
    /// The unit's own bar is put away and the mission's is driven, from the first enabling to the death.
    bool _holdsMissionBar = false;
};

}  // namespace corvane
