#pragma once

namespace corvane {

/// The hero, his controls and his camera.
void registerHeroTypes();

}  // namespace corvane
