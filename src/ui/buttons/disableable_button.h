#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Button;
class CanvasGroup;
class Image;

/// Gives the button and the canvas group beside it an enabled and a disabled look.
class DisableableButton : public Component {
public:
    static void describe(Type<DisableableButton>& type);

    /// May be called before the object has ever been active.
    void SetState(bool isEnabled);
    bool GetState() const;

    void ChangeCanvasGroup(float alpha, bool interactable, bool blockRaycast);
    bool IsAlphaZero() const { return GetAlpha() == 0; }
    float GetAlpha() const;

private:
    void onCreate() override;
    Button& button() const;
    CanvasGroup& canvasGroup() const;

    bool isDisableOnStart = false;
    std::vector<Ref<Image>> Images;
    float alphaWhenDisabled = 0.6f;
    Color colorWhenDisabled{0.3f, 0.3f, 0.3f, 0.6f};

    std::vector<Color> originalImagesColors;
    bool isInitialized = false;
};

}  // namespace corvane
