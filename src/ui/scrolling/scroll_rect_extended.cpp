#include "ui/scrolling/scroll_rect_extended.h"

#include "engine/scene/describe.h"

namespace corvane {
namespace {

/// In pixels. A shorter first move says too little about the direction.
constexpr float kRoutingThreshold = 5;

}  // namespace

void ScrollRectExtended::describe(Type<ScrollRectExtended>& type) {
    type.base<ScrollView>();
    DESCRIBE_FIELDS(type, PreventHorizontalScrolling, HorizontalScrollingSrollRectReference, PreventVerticalScrolling,
                    VerticalScrollingSrollRectReference);
}

void ScrollRectExtended::route(Vec2 firstMove) {
    const float across = std::abs(firstMove.x);
    const float along = std::abs(firstMove.y);
    DragDetected = across > kRoutingThreshold || along > kRoutingThreshold;
    DragHorizontal =
        DragDetected && PreventHorizontalScrolling && HorizontalScrollingSrollRectReference && across > along;
    DragVertical = DragDetected && PreventVerticalScrolling && VerticalScrollingSrollRectReference && across < along;
}

Ref<ScrollView> ScrollRectExtended::outerView() const {
    if (DragHorizontal) return HorizontalScrollingSrollRectReference;
    return DragVertical ? VerticalScrollingSrollRectReference : Ref<ScrollView>{};
}

void ScrollRectExtended::onDragBegin(const PointerEvent& event) {
    if (!DragDetected) {
        route(event.delta);
        if (const Ref<ScrollView> outer = outerView()) return outer->onDragBegin(event);
    }
    ScrollView::onDragBegin(event);
}

void ScrollRectExtended::onDrag(const PointerEvent& event) {
    if (const Ref<ScrollView> outer = outerView()) return outer->onDrag(event);
    ScrollView::onDrag(event);
}

void ScrollRectExtended::onDragEnd(const PointerEvent& event) {
    if (const Ref<ScrollView> outer = outerView()) {
        outer->onDragEnd(event);
    } else {
        ScrollView::onDragEnd(event);
    }
    // Nothing of this drag's routing may decide the next one.
    DragDetected = DragHorizontal = DragVertical = false;
}

}  // namespace corvane
