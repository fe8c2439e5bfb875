#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Halo;
class LineRenderer;

/// Makes the width of its object's line throb unevenly, and its halo, if it has one, blink along.
class LaserPulsation : public Component {
public:
    static void describe(Type<LaserPulsation>& type);

private:
    void onStart() override;
    void onUpdate() override;

    float Speed = 10;
    /// The share by which the width swings either way.
    float Size = 0.3f;

    Ref<LineRenderer> line;
    Ref<Halo> halo;
    float baseLineWidth = 1;
};

}  // namespace corvane
