/*
 * Offers small, stateless end effects for bars, colliders and particles, which callers can combine
 * freely.
 */
#include "objectives/endings.h"

#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "state/config/color_config.h"

namespace corvane {
namespace {

constexpr float kPulseScale = 2;
// Shared by both bar movements, so that the pulse and the fold keep the same pace.
constexpr TweenTiming kBarSpring{.seconds = 0.5f, .ease = Ease::Spring};

}  // namespace

void colorAsCompleted(Image& fill) {
    // Without specs for the completed colour, the fill keeps the one it has.
    if (const ColorSpecs* completed = ColorConfig::getSpecs(ColorIds::COLOR_COMPLETED)) fill.setColor(completed->color);
}

void pulseBar(SceneObject& bar) { tween(&bar).scaleFrom(kPulseScale).onlyY().timing(kBarSpring); }

// This changes the scale alone: the bar's object stays active at no height.
void foldBar(SceneObject& bar) { tween(&bar).scaleTo(0).onlyY().timing(kBarSpring); }

void disableAll(const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->setEnabled(false);
    }
}

void stopAll(const std::vector<Ref<ParticleSystem>>& effects) {
    for (const Ref<ParticleSystem>& effect : effects) {
        if (effect) effect->stop();
    }
}

}  // namespace corvane
