#pragma once

#include "engine/scene/component.h"
#include "state/resetable.h"

namespace corvane {

class Text;

/// A text that rises, fades and then deactivates its object, ready for its pool.
class TextFloatFade : public Component, public IResetable {
public:
    static void describe(Type<TextFloatFade>& type);

    void reset() override {}
    virtual void Animate();

    Ref<Text> text;

protected:
    virtual void updateTween(float value);
    virtual void completeTween() { object().setActive(false); }

    Vec3 maxPositionOffset{0, 5, 0};
    Vec3 initialPosition;
};

}  // namespace corvane
