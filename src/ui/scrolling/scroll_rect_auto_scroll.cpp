/*
 * Lowers the view's normalised vertical position a little on each update, from 1 at the top
 * towards 0.
 */
#include "ui/scrolling/scroll_rect_auto_scroll.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"

namespace corvane {

void ScrollRectAutoScroll::describe(Type<ScrollRectAutoScroll>& type) {
    DESCRIBE_FIELDS(type, scrollSpeed, scrollRect);
}

void ScrollRectAutoScroll::onEnable() {
    if (scrollRect) scrollRect->setVerticalPosition(1);
}

void ScrollRectAutoScroll::onStart() { scrollRect = find<ScrollView>(); }

void ScrollRectAutoScroll::onUpdate() {
    const float lower = scrollRect->normalizedPosition().y - scrollSpeed * Time::delta();
    // A step that would reach 0 is not taken, so the view rests just above the end, after about 20
    // seconds at 0.05.
    if (lower > 0) scrollRect->setVerticalPosition(lower);
}

}  // namespace corvane
