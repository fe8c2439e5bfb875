#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Skill;

/// The blow of a melee item, struck as its object is switched on. It meets colliders, so a unit with two is hit twice.
class MeleeWave : public Component {
public:
    /// Whoever swings. It is set before each blow, and forgotten when the object is switched off.
    Ref<SceneObject> Owner;

protected:
    void onDisable() override { Owner = nullptr; }
};

/// Cuts the enemies in a cone in front of its owner, and shoves all those around.
class SwordHit : public MeleeWave {
public:
    static void describe(Type<SwordHit>& type);

private:
    void onEnable() override;
    Routine switchOffLater();

    AssetRef<Skill> SwordSkillReference;
    /// The cut reaches this many times the skill's radius.
    float RadiusBase = 0.2f;
    /// The cone's full opening.
    float AngleDegrees = 120;
    float PushRadius = 7;
    float PushStrength = 10;
};

/// Hits and throws back every enemy around the spot where it lies.
class HammerHit : public MeleeWave {
public:
    static void describe(Type<HammerHit>& type);

private:
    void onEnable() override;

    AssetRef<Skill> HammerSkillReference;
    /// The impulse for each point of damage.
    float ExplosionForceBase = 100;
};

}  // namespace corvane
