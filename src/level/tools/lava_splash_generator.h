#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class ParticleSystem;

/// Every few seconds switches on one of its splashes, which must switch itself off again.
class VFX_lavaSplashGenerator : public Component {
public:
    static void describe(Type<VFX_lavaSplashGenerator>& type);

private:
    void onStart() override { drawDelay(); }
    void onUpdate() override;
    void drawDelay();

    std::vector<Ref<ParticleSystem>> lavaSplashEffect;
    /// Whole seconds; the second is excluded.
    int minDelay = 0;
    int maxDelay = 0;
    int timeToWait = 0;
    float timeStamp = 0;
};

}  // namespace corvane
