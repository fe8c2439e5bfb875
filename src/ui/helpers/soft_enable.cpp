/*
 * Copies a reference's alpha onto the canvas group found at creation, SoftEnable in its update and
 * FadeWith in its last update.
 */
#include "ui/helpers/soft_enable.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace corvane {

void SoftEnable::describe(Type<SoftEnable>& type) { DESCRIBE_FIELDS(type, animTime, ReferenceCanvasGroup); }

void SoftEnable::onCreate() { canvasGroup = find<CanvasGroup>(); }

// Runs on disabling too, so the group is already clear when the object comes back.
void SoftEnable::hide() {
    if (canvasGroup) canvasGroup->setAlpha(0);
}

void SoftEnable::onUpdate() { canvasGroup->setAlpha(ReferenceCanvasGroup->alpha()); }

void FadeWith::describe(Type<FadeWith>& type) { DESCRIBE_FIELDS(type, reference); }

void FadeWith::onCreate() { canvasGroup = find<CanvasGroup>(); }

void FadeWith::onLastUpdate() { canvasGroup->setAlpha(reference->alpha()); }

}  // namespace corvane
