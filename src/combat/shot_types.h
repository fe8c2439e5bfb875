#pragma once

namespace corvane {

/// Projectiles, explosives and movers.
void registerShotTypes();

}  // namespace corvane
