#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Material;

/// Steps the alpha of its mesh's "_TintColor", waiting `waitTime` real seconds after each step.
class BackgroundFade : public Component {
public:
    static void describe(Type<BackgroundFade>& type);

    /// Clears the mesh in steps of 0.1, so that what lies behind it comes in.
    Routine FadeIn(float waitTime);
    /// Brings the mesh back from nothing in steps of 0.01.
    Routine FadeOut(float waitTime);

private:
    Material& material() const;
    void setTintAlpha(float alpha);

    Color visibleColor{1, 1, 1, 1};
    Color invisibleColor{1, 1, 1, 0};
};

}  // namespace corvane
