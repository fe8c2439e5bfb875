#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class HealthHandler;

/// The last moments of a boss whose body stays: its fall, a burst, a cry, and a collider that fits the wreck.
class BossFightDeathAnimationHandler : public Component {
public:
    static void describe(Type<BossFightDeathAnimationHandler>& type);

private:
    void onEnable() override;
    void onDisable() override;

    void OnDeath();
    Routine showParticles();
    Routine playDeathSound();

    std::string AnimatorTriggerToSetOnDeath;
    Ref<SceneObject> DeathParticleTemplate;
    /// Local to the boss.
    Vec3 DeathParticleTemplatePosition;
    float DeathParticleTemplateStartDelay = 0;
    SoundIds DeathSound = SoundIds::SOUND_NONE;
    float DeathSoundStartDelay = 0;
    Ref<Collider> DeathCollider;

    Ref<HealthHandler> HH;
};

}  // namespace corvane
