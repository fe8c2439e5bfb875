/*
 * Waits a random number of whole seconds, switches on a random splash, and starts over.
 */
#include "level/tools/lava_splash_generator.h"

#include "engine/core/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"

namespace corvane {

void VFX_lavaSplashGenerator::describe(Type<VFX_lavaSplashGenerator>& type) {
    DESCRIBE_FIELDS(type, lavaSplashEffect, minDelay, maxDelay);
}

void VFX_lavaSplashGenerator::onUpdate() {
    if (Time::now() - timeStamp <= static_cast<float>(timeToWait)) return;
    drawDelay();
    if (!lavaSplashEffect.empty()) Random::pick(lavaSplashEffect)->object().setActive(true);
}

void VFX_lavaSplashGenerator::drawDelay() {
    timeStamp = Time::now();
    // The upper bound is left out: 2 and 5 give waits of 2, 3 or 4 seconds.
    timeToWait = Random::range(minDelay, maxDelay);
}

}  // namespace corvane
