#pragma once

#include "engine/scene/component.h"

namespace corvane {

class ScrollView;

/// Rolls the scroll view on its object slowly down, and from the top again each time it is shown.
class ScrollRectAutoScroll : public Component {
public:
    static void describe(Type<ScrollRectAutoScroll>& type);

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    /// Whole lengths a second.
    float scrollSpeed = 0.05f;
    Ref<ScrollView> scrollRect;
};

}  // namespace corvane
