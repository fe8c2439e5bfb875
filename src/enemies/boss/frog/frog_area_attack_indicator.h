#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;
class SpriteRenderer;

/// Marks where the frog will land: it fills up, fades and removes itself. The landing does the damage.
class FrogAreaAttackIndicator : public Component {
public:
    static void describe(Type<FrogAreaAttackIndicator>& type);

    float ExplosionTime = 4;

private:
    void onStart() override;
    Routine countDown();
    void updateTimer(float value);
    void fadeAlpha(float value);

    Ref<Image> TimerImage;
    Ref<SpriteRenderer> sprite;
};

}  // namespace corvane
