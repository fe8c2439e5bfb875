/*
 * Positions a unit's set of bars after the frame's updates and fits the text's plate to the text.
 */
#include "combat/bars/health_bar_element.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

constexpr float kTextMargins = 10;

}  // namespace

void HealthBarElement::describe(Type<HealthBarElement>& type) {
    DESCRIBE_FIELDS(type, healthBase, healthFill, reloadBase, reloadFill, timerBase, timerFill, textBase, text,
                    offsetY);
}

void HealthBarElement::onStart() {
    FloatingElement::onStart();
    textBase->object().setActive(false);
}

void HealthBarElement::onLateUpdate() {
    // A hidden plate is left alone; a visible one is sized every frame, so 80 units of text give a
    // plate of 90.
    if (textBase->object().isActive()) textBase->setWidth(text->uiRect().width() + kTextMargins);
    floatAboveOwner(offsetY);
}

}  // namespace corvane
