/*
 * Shows and hides a panel by switching its object and companions together and then setting the
 * canvas group's alpha. Only Show fades the panel in, while ShowWithoutAnimation and Hide set the
 * alpha at once.
 */
#include "ui/menu/navigation/menu_panel.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace corvane {

void MenuPanel::describe(Type<MenuPanel>& type) { DESCRIBE_FIELDS(type, animTime, ObjectsVisibleWithThisPanel); }

void MenuPanel::Show() {
    if (isShown) return;
    setShown(true);
    tween(this).value(find<CanvasGroup>()->alpha(), 1, {this, &MenuPanel::updateAlphaValue}).seconds(animTime);
}

void MenuPanel::ShowWithoutAnimation() {
    if (isShown) return;
    setShown(true);
    updateAlphaValue(1);
}

void MenuPanel::Hide() {
    if (!isShown) return;
    setShown(false);
    updateAlphaValue(0);
}

void MenuPanel::updateAlphaValue(float value) { find<CanvasGroup>()->setAlpha(value); }

void MenuPanel::setShown(bool shown) {
    isShown = shown;
    for (const Ref<SceneObject>& companion : ObjectsVisibleWithThisPanel) companion->setActive(shown);
    object().setActive(shown);
    // Ends a fade still under way, which would otherwise keep raising the alpha after Hide has set
    // it to 0. Show therefore starts its own tween after setShown, not before.
    tween(this).stop();
}

}  // namespace corvane
