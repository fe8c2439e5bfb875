#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace corvane {

class BaseController;
class Image;
class ScrollView;
class UiRect;

/// The base's shop panel, which scrolls sideways over its two sections: crystal offers first, then gem packs. It
/// opens at the crystal offers, behind a dimmer that the controller may ask to be opaque, and glides to a section.
class BaseShpPanelSnapHandler : public Component {
public:
    static void describe(Type<BaseShpPanelSnapHandler>& type);

    static constexpr int kCrystalsSection = 1;
    static constexpr int kGemsSection = 2;
    static constexpr float kSnapSeconds = 1;
    static constexpr float kDimmerAlpha = 0.7f;

    /// Another section does nothing.
    void SnapTo(int Section);
    void MoveGuiElement(Vec2 position);

    Ref<corvane::BaseController> BaseController;
    Ref<ScrollView> scrollRect;
    Ref<Image> BlackBackgroundClickable;
    Ref<UiRect> contentPanel;
    Ref<SceneObject> CrystalsFirstElement;
    Ref<SceneObject> GemsFirstElement;

private:
    void onEnable() override;
};

}  // namespace corvane
