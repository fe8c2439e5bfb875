/*
 * Turns an element's place in the content into a normalised scroll position and tweens the view
 * there. Working out the target also refreshes both stored widths, so it has to come before the
 * check that uses them.
 */
#include "ui/scrolling/scroll_to_object_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace corvane {

void ScrollToObjectHandler::describe(Type<ScrollToObjectHandler>& type) { DESCRIBE_FIELDS(type, Offset, time); }

void ScrollToObjectHandler::onCreate() { scrollRect = find<ScrollView>(); }

float ScrollToObjectHandler::GetHorizontalNormalizedPosition(Ref<UiRect> element) {
    Ui::settleLayout();
    scrollWidth = scrollRect->uiRect().width();
    contentWidth = scrollRect->content->width() - scrollWidth;
    if (contentWidth <= 0) return 0;
    // Half the view's width is taken off to centre the element: at x = 500, with a view of 400,
    // content of 1000 and no offset, (500 - 200) / 600 = 0.5.
    return clamp01((element->anchoredPosition().x + Offset.x / 2 - scrollWidth / 2) / contentWidth);
}

void ScrollToObjectHandler::ScrollHorizontally(Ref<UiRect> element) {
    const float target = GetHorizontalNormalizedPosition(element);
    if (contentWidth < scrollWidth || contentWidth <= 0) return;
    tween(this).stop();
    tween(this)
        .value(scrollRect->normalizedPosition().x, target, {this, &ScrollToObjectHandler::updateAnim})
        .seconds(time)
        .ease(Ease::OutCubic)
        .then({this, &ScrollToObjectHandler::onComplete});
}

void ScrollToObjectHandler::updateAnim(float value) { scrollRect->setHorizontalPosition(value); }

void ScrollToObjectHandler::onComplete() {
    // Calls a copy, so that the callback may replace or clear `onCompleteScrolling` while it runs.
    if (const Callback<> action = onCompleteScrolling) action();
}

}  // namespace corvane
