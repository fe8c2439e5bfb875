#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace corvane {

class Renderer;

/// Keeps a beam of particles from showing beyond the first thing in its way. Its owner looks for that thing.
class ClippedBeam {
public:
    /// Also lets the beam reach that far again.
    void setMaxDistance(float distance) { _particleMaxDistance = _particleClipDistance = distance; }
    float maxDistance() const { return _particleMaxDistance; }
    void clipAt(float distance) { _particleClipDistance = distance; }

    /// True at most ten times a second.
    bool takeTurnToLook();
    /// For the particles and those below them.
    void applyTo(Renderer& particles, Vec3 origin) const;

private:
    float _particleMaxDistance = 0;
    float _particleClipDistance = 0;
    float _checkHitTime = 0;
};

}  // namespace corvane
