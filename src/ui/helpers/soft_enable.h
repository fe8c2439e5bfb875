#pragma once

#include "engine/scene/component.h"

namespace corvane {

class CanvasGroup;
class Graphic;

/// Makes its canvas group follow the alpha of another one, from the first frame after each enabling.
class SoftEnable : public Component {
public:
    static void describe(Type<SoftEnable>& type);

private:
    void onCreate() override;
    void onEnable() override { hide(); }
    void onDisable() override { hide(); }
    void onUpdate() override;
    void hide();

    /// Kept for older content; the group follows at once.
    float animTime = 0.2f;
    Ref<CanvasGroup> ReferenceCanvasGroup;
    Ref<CanvasGroup> canvasGroup;
};

/// Makes its canvas group as opaque as a graphic elsewhere, so that a label comes and goes with the control it names.
class FadeWith : public Component {
public:
    static void describe(Type<FadeWith>& type);

private:
    void onCreate() override;
    void onLastUpdate() override;

    Ref<Graphic> reference;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace corvane
