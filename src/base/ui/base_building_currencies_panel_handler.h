#pragma once

#include "engine/scene/component.h"

namespace corvane {

class BaseBuildingInGameTutorial;
class CanvasGroup;

/// The bar of crystals, coins and gems at the top of the base's scene, on an object with a canvas group. It fades out
/// and back for scene events, and hides its two shop buttons while the first-visit tutorial runs.
class BaseBuildingCurrenciesPanelHandler : public Component {
public:
    static void describe(Type<BaseBuildingCurrenciesPanelHandler>& type);

    static constexpr float kFadeSeconds = 0.5f;

    void Hide();
    void Restore();
    void CurrenciesPanelAlpha(float TweenValue);
    /// True while the tutorial runs: the shop stays shut from here until it ends.
    void BaseBuildingTutorialStateChanged(bool state);

    Ref<BaseBuildingInGameTutorial> BaseBuildingInGameTutorialRef;
    Ref<SceneObject> CrystalsButtonTapArea;
    Ref<SceneObject> GemsButtonTapArea;

private:
    void onCreate() override;
    void onDestroy() override;
    void fade(float from, float to);

    Ref<CanvasGroup> group;
};

}  // namespace corvane
