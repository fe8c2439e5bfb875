/*
 * Sets the line's width and the halo's visibility from one shared wave each frame.
 */
#include "enemies/boss/lasers/laser_pulsation.h"

#include "engine/render/halo.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"

namespace corvane {

void LaserPulsation::describe(Type<LaserPulsation>& type) { DESCRIBE_FIELDS(type, Speed, Size); }

void LaserPulsation::onStart() {
    halo = find<Halo>();
    line = find<LineRenderer>();
    // Kept so that each frame scales the original width, not the last result.
    baseLineWidth = line->widthMultiplier;
}

void LaserPulsation::onUpdate() {
    // The cosine makes the wave run unevenly, between standstill and twice `Speed`. A `Size` of
    // 0.3 swings the width between 0.7 and 1.3 of its base.
    const float pulse = std::sin((Time::now() + std::cos(Time::now())) * Speed);
    line->widthMultiplier = baseLineWidth * (1 + pulse * Size);
    if (halo) halo->setEnabled(pulse > 0);
}

}  // namespace corvane
