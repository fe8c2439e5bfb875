#pragma once

#include "skills/gear/activatable.h"

namespace corvane {

/// A gear item that is placed near its owner or thrown by it: a turret, a mine, a grenade. It ends through the health
/// or the exploder beside it.
class PlayerSpawned : public Activatable {
public:
    static void describe(Type<PlayerSpawned>& type);

    /// The muzzle for an aimed item, else a ring around the owner.
    std::vector<Vec3> getSpawnPosition() override;
    void activate(float end) override;
    void deactivate() override;
    void setOwner(Ref<SceneObject> owner) override;

private:
    void aim(SceneObject& owner);
    void SetColor();

    /// It is aimed straight ahead of its owner, or at the owner's closest target.
    bool setTarget = false;
    bool autoTargeting = false;
    /// It takes its owner's team colour.
    bool usePlayerColors = false;

    Ref<SceneObject> _target;
    Vec3 _playerForward;
};

}  // namespace corvane
