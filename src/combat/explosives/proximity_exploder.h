#pragma once

#include "combat/explosives/self_exploder.h"

namespace corvane {

/// A mine. It is armed a second after it lands, and from then on blows when a unit comes near.
class ProximityExploder : public SelfExploder {
public:
    static void describe(Type<ProximityExploder>& type);

    void reset() override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

    Routine arm();
    bool detectsUnit() const;
    void wobble(LineRenderer& ring) const;
    void fallThroughPit() const;

    float detectionRange = 0;
    HealthType detectionType = HealthType::TYPE_NONE;
    Ref<LineRenderer> detectionLineRenderer;
    /// That ring ripples more and more as the time runs out.
    bool drawLifeWarning = false;

    Ref<Collider> collider;
    int unarmedLayer = 0;
    bool onGround = false;
    float detectionLineRadius = 0;
};

}  // namespace corvane
