/*
 * Turns add to the current angle, so successive flashes start from different ones.
 */
#include "combat/attack/muzzle_flash.h"

#include "engine/core/random.h"

namespace corvane {

void MuzzleFlash::onEnable() { object().turnBy({0, Random::range(0.0f, 360.0f), 0}); }

}  // namespace corvane
