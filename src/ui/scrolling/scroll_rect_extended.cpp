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

void ScrollRectExtended::onDragBegin(const PointerEvent& event) {
    const bool mayHandOver = PreventHorizontalScrolling || PreventVerticalScrolling;
    const float across = std::abs(event.delta.x);
    const float along = std::abs(event.delta.y);
    // A first move too short to tell the direction leaves the routing of the drag before.
    if (DragDetected || !mayHandOver || (across <= kRoutingThreshold && along <= kRoutingThreshold))
        return ScrollView::onDragBegin(event);

    DragDetected = true;
    if (PreventHorizontalScrolling && HorizontalScrollingSrollRectReference && across > along) {
        DragHorizontal = true;
        return HorizontalScrollingSrollRectReference->onDragBegin(event);
    }
    if (PreventVerticalScrolling && VerticalScrollingSrollRectReference && across < along) {
        DragVertical = true;
        return VerticalScrollingSrollRectReference->onDragBegin(event);
    }
    DragHorizontal = DragVertical = false;
    ScrollView::onDragBegin(event);
}

/// A drag that was handed over goes by the prevention flags: to the horizontal view first, whichever took it.
Ref<ScrollView> ScrollRectExtended::outerView() const {
    if (!DragHorizontal && !DragVertical) return {};
    if (PreventHorizontalScrolling && HorizontalScrollingSrollRectReference)
        return HorizontalScrollingSrollRectReference;
    if (PreventVerticalScrolling && VerticalScrollingSrollRectReference) return VerticalScrollingSrollRectReference;
    return {};
}

void ScrollRectExtended::onDrag(const PointerEvent& event) {
    if (!DragHorizontal && !DragVertical) return ScrollView::onDrag(event);
    if (const Ref<ScrollView> outer = outerView()) outer->onDrag(event);
}

void ScrollRectExtended::onDragEnd(const PointerEvent& event) {
    if (!DragHorizontal && !DragVertical) {
        ScrollView::onDragEnd(event);
    } else if (const Ref<ScrollView> outer = outerView()) {
        outer->onDragEnd(event);
    }
    DragDetected = false;
}

}  // namespace corvane
