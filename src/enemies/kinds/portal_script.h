#pragma once

#include "engine/scene/component.h"

namespace corvane {

class ParticleSystem;

/// The portal through which the final boss escapes. It opens by itself, and hums until it is turned off.
class PortalScript : public Component {
public:
    static void describe(Type<PortalScript>& type);

    void TurnOnPortal();
    void TurnOnPortalSound();
    void TurnOffPortal();

private:
    void onEnable() override;
    void onDisable() override;
    void fallSilent();

    Ref<ParticleSystem> spawnEffect;
    Ref<ParticleSystem> portalEffect;
    Ref<ParticleSystem> ExplosionParticles;
};

}  // namespace corvane
