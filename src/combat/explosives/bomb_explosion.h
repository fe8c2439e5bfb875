#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// A bomb that throbs for a while and then bursts. It is only for show: it hurts nobody.
class BombExplosion : public Component {
public:
    static void describe(Type<BombExplosion>& type);

    /// Counts from now.
    void setExplodeDelay(float delay);

private:
    void onStart() override;
    void onUpdate() override;
    void burst();

    float explodeDelay = 3;
    float explodeTime = 0;
    Ref<SceneObject> explosion;
};

}  // namespace corvane
