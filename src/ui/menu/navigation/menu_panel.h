#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// One full-screen page of the main menu. Its object starts inactive and has a canvas group.
class MenuPanel : public Component {
public:
    static void describe(Type<MenuPanel>& type);

    void Show();
    void ShowWithoutAnimation();
    /// There is no fade-out: the panel is gone in this frame.
    void Hide();
    void updateAlphaValue(float value);

private:
    void onCreate() override { updateAlphaValue(0); }
    void setShown(bool shown);

    float animTime = 0.3f;
    std::vector<Ref<SceneObject>> ObjectsVisibleWithThisPanel;
    bool isShown = false;
};

}  // namespace corvane
