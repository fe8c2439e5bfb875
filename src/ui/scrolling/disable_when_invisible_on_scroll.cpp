/*
 * Caches half of each element's width plus a margin, then switches the elements on or off late in
 * each frame by their scrolled position. Widths are read in `Init` alone, so a resized element or
 * viewport needs another call.
 */
#include "ui/scrolling/disable_when_invisible_on_scroll.h"

#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

/// How far outside the viewport an element's edge may be before it is switched off.
constexpr float kMargin = 50;

}  // namespace

void DisableWhenInvisibleOnScroll::describe(Type<DisableWhenInvisibleOnScroll>& type) {
    DESCRIBE_FIELDS(type, Viewport, ScrollContent, ElementsToDisable, ElementsParent);
}

void DisableWhenInvisibleOnScroll::Init() {
    elements.clear();
    for (const Ref<UiRect>& element : ElementsToDisable) elements.push_back({element->width() / 2 + kMargin, element});
    viewportWidth = Viewport->width();
}

void DisableWhenInvisibleOnScroll::onLateUpdate() {
    const float scrolled = ScrollContent->object().localPosition().x;
    for (const auto& [padding, rect] : elements) {
        if (!rect) continue;
        const float x = scrolled + rect->anchoredPosition().x;
        // With a viewport 800 wide and an element 100 wide, the padding is 100 and x may run from
        // -100 to 900.
        const bool isInView = x >= -padding && x <= viewportWidth + padding;
        rect->object().setActive(isInView && rect->object().parent() == ElementsParent);
    }
}

}  // namespace corvane
