#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace corvane {

class PassiveSkillsPanelHandler;

/// Turns the class carousel by a swipe across it: one class for each drag, the way that the finger went.
class ClassSlideToucherHandler : public Component, public DragHandler {
public:
    static void describe(Type<ClassSlideToucherHandler>& type);

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

private:
    Ref<PassiveSkillsPanelHandler> PassiveSkillsPanelHandlerRef;
    /// Pixels.
    int MinimumSlideRangeToRegister = 30;
    bool isSliding = false;
    Vec3 lastMovePosition;
};

}  // namespace corvane
