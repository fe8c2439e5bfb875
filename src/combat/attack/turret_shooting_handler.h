#pragma once

#include <string>

#include "combat/attack/clipped_beam.h"
#include "combat/attack/shooting_handler.h"
#include "engine/data/asset.h"
#include "engine/scene/layers.h"

namespace corvane {

class ParticleSystem;
class SoundSource;

/// The gun of a turret. One that gear has placed is balanced apart for versus matches.
class TurretShootingHandler : public ShootingHandler {
public:
    static void describe(Type<TurretShootingHandler>& type);

protected:
    void onStart() override;

private:
    /// The remote resource of that gear; may be empty.
    std::string gearRemoteId;
};

/// A turret that shows a beam while it fires. Its projectiles still do the damage.
class EnergyTurretShootingHandler : public TurretShootingHandler {
public:
    static void describe(Type<EnergyTurretShootingHandler>& type);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    void showBeam(bool on);
    float measureBeam() const;

    Ref<SceneObject> shootingEffect;
    Ref<ParticleSystem> particleSystem;
    /// Played as the beam comes on.
    SoundIds EnergyTurretShot = SoundIds::SOUND_NONE;
    Ref<SoundSource> LoopedEnergySoundAudioSourceRef;

    ClippedBeam _beam;
    LayerMask _raycastMask;
    bool _energyTurretShotSoundIsPlaying = false;
};

}  // namespace corvane
