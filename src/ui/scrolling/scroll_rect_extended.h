#pragma once

#include "engine/ui/scroll_view.h"

namespace corvane {

/// A scroll view inside another, which hands the outer one the drags that go across its own direction.
class ScrollRectExtended : public ScrollView {
public:
    static void describe(Type<ScrollRectExtended>& type);

    void SetHorizontalScrollingSrollRectReference(Ref<ScrollView> view) {
        HorizontalScrollingSrollRectReference = view;
    }
    void SetVerticalScrollingSrollRectReference(Ref<ScrollView> view) { VerticalScrollingSrollRectReference = view; }

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

    bool PreventHorizontalScrolling = false;
    bool PreventVerticalScrolling = false;

private:
    /// The outer view that has the present drag; none while this one keeps it.
    Ref<ScrollView> outerView() const;

    Ref<ScrollView> HorizontalScrollingSrollRectReference;
    Ref<ScrollView> VerticalScrollingSrollRectReference;
    bool DragDetected = false;
    bool DragHorizontal = false;
    bool DragVertical = false;
};

}  // namespace corvane
