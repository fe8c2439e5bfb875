/*
 * Passes drag events on to the drag handlers of a target object. `suspendDrag` is set by the first
 * move let through and holds back the rest until the drag ends.
 */
#include "ui/scrolling/drag_sender.h"

#include "engine/scene/describe.h"
#include "state/game_data.h"

namespace corvane {

void DragSender::describe(Type<DragSender>& type) { DESCRIBE_FIELDS(type, targetObject); }

void DragSender::onDrag(const PointerEvent& event) {
    if (suspendDrag || !GameData::Instance()->isTutorialCompleted()) return;
    suspendDrag = true;
    forward(&DragHandler::onDrag, event);
}

void DragSender::onDragEnd(const PointerEvent& event) {
    // Sent even when no move was, as during the tutorial.
    forward(&DragHandler::onDragEnd, event);
    suspendDrag = false;
}

void DragSender::forward(void (DragHandler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!targetObject->isActiveSelf()) return;
    targetObject->forEach<DragHandler>([&](DragHandler& handler) { (handler.*handle)(event); });
}

}  // namespace corvane
