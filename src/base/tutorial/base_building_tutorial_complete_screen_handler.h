#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The panel that crowns the base's first visit: it springs in with a fanfare and, when asked, fades away by itself.
class BaseBuildingTutorialCompleteScreenHandler : public Component {
public:
    static void describe(Type<BaseBuildingTutorialCompleteScreenHandler>& type);

    /// With `AutoHideSeconds` at 0 or below the panel stays until `Hide`.
    void Show(float AutoHideSeconds);
    /// Fades all but the particles, then switches the panel off.
    void Hide();

private:
    static constexpr float kShowFromScale = 5.5f;
    static constexpr float kShownScale = 1.15f;
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.75f;

    void deactivate() { object().setActive(false); }

    /// A `CanvasGroup` over everything but the particle effects.
    Ref<SceneObject> AllElementsButParticles;
};

}  // namespace corvane
