#pragma once

#include "combat/projectiles/bullet_handler.h"

namespace corvane {

/// A shot that also stops the hero from walking, firing and using gear for a while. Another hit starts the time again.
class FreezingBulletHandler : public BulletHandler {
public:
    static void describe(Type<FreezingBulletHandler>& description);

    void collidedWith(SceneObject& other) override;
    void SetFreezeDuration(float seconds) { freezeDuration = seconds; }

    float freezeDuration = 2;

private:
    /// The template of the ice that is put on the hero.
    Ref<SceneObject> FreezeEffect;
};

}  // namespace corvane
