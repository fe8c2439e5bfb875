#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Graphic;
class SpriteRenderer;

/// The beat that the pulsing widgets share, on game time.
class Pulse : public Component {
public:
    static void describe(Type<Pulse>& type);

protected:
    /// Bounces between 0 and `alpha`.
    float beat() const;

private:
    float alpha = 0;
    /// Radians a second, and radians.
    float alphaSpeed = 0;
    float alphaOffset = 0;
};

/// Throbs its object's scale, and the alpha of an image or a text on it.
class ScalePulse : public Pulse {
public:
    static void describe(Type<ScalePulse>& type);

private:
    void onStart() override;
    void onUpdate() override;

    float amount = 0;

    Ref<Graphic> _image;
    Ref<Graphic> _text;
    Color _color;
    Vec3 originalScale;
};

/// Swings the colour of the sprite beside it from `ColorA` towards `ColorB`.
class SpriteColorPulse : public Pulse {
public:
    static void describe(Type<SpriteColorPulse>& type);

    Color ColorA;
    Color ColorB;

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<SpriteRenderer> sprite;
};

}  // namespace corvane
