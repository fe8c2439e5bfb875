#pragma once

#include "engine/scene/component.h"

namespace corvane {

class ParticleSystem;

/// The look of one orbital strike: a beam that narrows, then the shot and its impact. The template switches itself off.
class VFX_laserBeamSize : public Component {
public:
    static void describe(Type<VFX_laserBeamSize>& type);

    /// Once the beam is narrow enough, the impact follows after `explosionDelay` seconds.
    void setRadiusOfEffect(float newRadius, float explosionDelay);
    /// Hides the beam and the impact.
    void reset();

private:
    void onEnable() override;

    void showImpact(bool shown) const;
    Routine shootAfter(float delay);
    Routine explodeAfter(float delay);

    Ref<ParticleSystem> laserBeamEffect;
    Ref<ParticleSystem> shootEffect;
    /// Shown until the impact.
    Ref<ParticleSystem> spikes;
    Ref<ParticleSystem> burnGround;
    Ref<ParticleSystem> impact;
    Ref<ParticleSystem> impactSmall;
    Ref<ParticleSystem> explosion;
    /// The least seconds between two of its explosion sounds.
    float playSoundDelay = 1;

    float soundTimeStamp = 0;
    bool _impactSequenceStarted = false;
};

}  // namespace corvane
