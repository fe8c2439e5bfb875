#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace corvane {

class ParticleSystem;

/// A projectile's own copy of an impact effect, which is moved and restarted for each hit.
class HitEffect {
public:
    /// With none, the effect shows nothing.
    explicit HitEffect(Ref<ParticleSystem> prefab = {});

    void showAt(Vec3 position) const;
    /// Colours the effect and its direct children. Each keeps its alpha.
    void tint(Color color) const;
    void discard();

private:
    Ref<ParticleSystem> instance;
};

}  // namespace corvane
