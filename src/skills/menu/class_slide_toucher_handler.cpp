/*
 * Measures a drag from where it began and turns the carousel once it has gone far enough sideways.
 */
#include "skills/menu/class_slide_toucher_handler.h"

#include "engine/scene/describe.h"
#include "skills/menu/passive_skills_panel_handler.h"

namespace corvane {

void ClassSlideToucherHandler::describe(Type<ClassSlideToucherHandler>& type) {
    DESCRIBE_FIELDS(type, PassiveSkillsPanelHandlerRef, MinimumSlideRangeToRegister);
}

void ClassSlideToucherHandler::onDragBegin(const PointerEvent& event) {
    isSliding = true;
    lastMovePosition = Vec3::fromXY(event.position, 0);
}

void ClassSlideToucherHandler::onDrag(const PointerEvent& event) {
    if (!isSliding) return;
    // The start point stays fixed during the drag, so slow moves add up. From x 200 to 165 gives
    // 35, which passes 30 and calls for the next class; exactly 30 does nothing.
    const float distance = lastMovePosition.x - event.position.x;
    if (distance > static_cast<float>(MinimumSlideRangeToRegister)) {
        isSliding = false;
        PassiveSkillsPanelHandlerRef->NextCorvane();
    } else if (distance < -static_cast<float>(MinimumSlideRangeToRegister)) {
        isSliding = false;
        PassiveSkillsPanelHandlerRef->PreviousCorvane();
    }
}

void ClassSlideToucherHandler::onDragEnd(const PointerEvent&) { isSliding = false; }

}  // namespace corvane
