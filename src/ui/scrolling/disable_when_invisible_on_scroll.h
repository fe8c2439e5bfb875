#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class UiRect;

/// Keeps a long sideways list cheap by switching off the elements that are out of view.
class DisableWhenInvisibleOnScroll : public Component {
public:
    static void describe(Type<DisableWhenInvisibleOnScroll>& type);

    /// Runs at the start. Call it again after changing `ElementsToDisable`.
    virtual void Init();

    Ref<UiRect> Viewport;
    Ref<UiRect> ScrollContent;
    std::vector<Ref<UiRect>> ElementsToDisable;
    /// An element that has been moved elsewhere stays off.
    Ref<SceneObject> ElementsParent;

protected:
    void onStart() override { Init(); }
    void onLateUpdate() override;

private:
    struct CachedElement {
        float Padding = 0;
        Ref<UiRect> rect;
    };

    std::vector<CachedElement> elements;
    float viewportWidth = 0;
};

}  // namespace corvane
