#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace corvane {

/// Tells another object of the first move of each drag, once the tutorial is over, and of each drag's end.
class DragSender : public Component, public DragHandler {
public:
    static void describe(Type<DragSender>& type);

    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

private:
    void forward(void (DragHandler::*handle)(const PointerEvent&), const PointerEvent& event);

    Ref<SceneObject> targetObject;
    bool suspendDrag = false;
};

}  // namespace corvane
