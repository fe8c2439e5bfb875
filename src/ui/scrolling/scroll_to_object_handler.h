#pragma once

#include "engine/scene/component.h"

namespace corvane {

class ScrollView;
class UiRect;

/// Glides the sideways scroll view on its object until an element is in the middle.
class ScrollToObjectHandler : public Component {
public:
    static void describe(Type<ScrollToObjectHandler>& type);

    /// Replaces a scroll under way. Does nothing, and does not complete, unless the content is twice as wide as the
    /// view.
    void ScrollHorizontally(Ref<UiRect> element);
    /// From 0 to 1. The element's anchor must be the content's left edge.
    float GetHorizontalNormalizedPosition(Ref<UiRect> element);

    /// Half of its x is added to the element's position.
    Vec2 Offset;
    Callback<> onCompleteScrolling;
    float time = 0.5f;

private:
    void onCreate() override;

    void updateAnim(float value);
    void onComplete();

    Ref<ScrollView> scrollRect;
    float scrollWidth = 0;
    /// The range that can be scrolled.
    float contentWidth = 0;
};

}  // namespace corvane
