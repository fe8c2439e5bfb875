/*
 * Registers the seven scrolling components in one call, which spares a caller their headers. The
 * list names the classes themselves, so a component added to it needs its include above as well.
 */
#include "ui/scrolling/scrolling_types.h"

#include "engine/scene/describe.h"
#include "ui/scrolling/disable_when_invisible_on_scroll.h"
#include "ui/scrolling/drag_sender.h"
#include "ui/scrolling/scroll_rect_auto_scroll.h"
#include "ui/scrolling/scroll_rect_extended.h"
#include "ui/scrolling/scroll_to_object_handler.h"
#include "ui/scrolling/snap_group.h"
#include "ui/scrolling/swipe_script.h"

namespace corvane {

void registerScrollingTypes() {
    registerTypes<DisableWhenInvisibleOnScroll, DragSender, ScrollRectAutoScroll, ScrollRectExtended,
                  ScrollToObjectHandler, SnapGroup, SwipeScript>();
}

}  // namespace corvane
