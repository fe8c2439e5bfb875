#pragma once

#include "enemies/enemy_size.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class AttackHandler;
class CollectibleSource;
class HealthHandler;
class Material;
class Renderer;

/// Added to an enemy, makes it an elite for one life: larger, far tougher and worth coins. When the enemy is switched
/// off it undoes all that and removes itself.
class EliteEnemyHandler : public Component {
public:
    static void describe(Type<EliteEnemyHandler>& type);

    /// Grows the enemy half of the way to `scale` times its size.
    void changeScale(float scale);

private:
    void onEnable() override;
    void onDisable() override;

    void strengthen();
    void weaken();
    void dress();
    void undress();

    float _damageMultiplier = 3;
    float _healthMultiplier = 10;

    EnemySize _plainSize;
    Ref<HealthHandler> _healthHandler;
    Ref<AttackHandler> _attackHandler;
    Ref<Renderer> _renderer;
    AssetRef<Material> _initialMaterial;
    Ref<SceneObject> _skullSprite;
    Ref<SceneObject> _eliteEfect;
    Ref<CollectibleSource> _collectibleSource;
};

}  // namespace corvane
