#pragma once

#include "engine/scene/component.h"
#include "state/resetable.h"

namespace corvane {

class ParticleSystem;

/// Lets a pooled effect play its burst again when it is taken anew.
class ResetParticleSystem : public Component, public IResetable {
public:
    void reset() override;

private:
    Ref<ParticleSystem> particles;
};

/// Clears the trail beside it whenever it is shown or hidden, so that a reused object draws no streak from its last
/// place.
class ResetTrailRendererOnEnable : public Component {
public:
    void ClearRenderer();

private:
    void onEnable() override { ClearRenderer(); }
    void onDisable() override { ClearRenderer(); }
};

}  // namespace corvane
