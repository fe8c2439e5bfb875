/*
 * Switches a button between its two looks by setting the canvas group's alpha, the button's own
 * enabled flag and the colours of the listed images together. A state asked for before `onCreate`
 * is only remembered, and `onCreate` applies it once the original colours are stored.
 */
#include "ui/buttons/disableable_button.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace corvane {

void DisableableButton::describe(Type<DisableableButton>& type) {
    DESCRIBE_FIELDS(type, isDisableOnStart, Images, alphaWhenDisabled, colorWhenDisabled);
    DESCRIBE_METHODS(type, SetState);
}

void DisableableButton::onCreate() {
    // Stored before any tint is applied, in the order of `Images`, because `SetState(true)`
    // restores them by index.
    for (const Ref<Image>& image : Images) originalImagesColors.push_back(image->color());
    isInitialized = true;
    if (isDisableOnStart) SetState(false);
}

Button& DisableableButton::button() const { return *find<Button>(); }

CanvasGroup& DisableableButton::canvasGroup() const { return *find<CanvasGroup>(); }

void DisableableButton::SetState(bool isEnabled) {
    // No colours are stored yet, so the request only replaces the start flag. An early
    // `SetState(true)` thus overrules an `isDisableOnStart` set in content.
    if (!isInitialized) {
        isDisableOnStart = !isEnabled;
        return;
    }
    canvasGroup().setAlpha(isEnabled ? 1 : alphaWhenDisabled);
    button().setEnabled(isEnabled);
    for (std::size_t i = 0; i < Images.size(); ++i)
        Images[i]->setColor(isEnabled ? originalImagesColors[i] : colorWhenDisabled);
}

bool DisableableButton::GetState() const { return isInitialized ? button().isEnabled() : !isDisableOnStart; }

void DisableableButton::ChangeCanvasGroup(float alpha, bool interactable, bool blockRaycast) {
    CanvasGroup& group = canvasGroup();
    group.setAlpha(alpha);
    group.interactable = interactable;
    group.blocksTaps = blockRaycast;
}

float DisableableButton::GetAlpha() const { return canvasGroup().alpha(); }

}  // namespace corvane
