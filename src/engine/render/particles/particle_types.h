#pragma once

namespace corvane {

/// Registers `ParticleSystem` and the `effect:` shorthand.
void registerParticleTypes();

}  // namespace corvane
