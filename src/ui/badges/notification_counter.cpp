#include "ui/badges/notification_counter.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "ui/badges/notification_handler.h"
#include "ui/scrolling/scroll_to_object_handler.h"

namespace corvane {
namespace {

constexpr float kEdgeMargin = 25;
/// A badge further down than this is not inside the content at all.
constexpr int kDeepestBadge = 50;
constexpr TweenTiming kShrink{.seconds = 0.4f, .delay = 0.02f};
constexpr TweenTiming kGrow{.seconds = 0.4f, .ease = Ease::OutBack, .delay = 0.02f};
constexpr Vec3 kCollapsed{1, 0, 1};

void showCount(SceneObject& counter, Text& label, int count, int& shownCount) {
    const int before = std::exchange(shownCount, count);
    if (count == before) return;
    if (count > 0) label.setText(std::to_string(count));
    if (count > 0 && before > 0) return;
    tween(counter).stop();
    tween(counter).scaleTo(count > 0 ? 1.0f : 0.0f).timing(count > 0 ? kGrow : kShrink);
}

void showArrow(SceneObject& arrow, bool shown) {
    tween(arrow).stop();
    if (shown) {
        tween(arrow).scaleTo(1);
    } else {
        arrow.setLocalScale(kCollapsed);
    }
}

}  // namespace

void NotificationCounter::describe(Type<NotificationCounter>& type) {
    DESCRIBE_FIELDS(type, Viewport, ScrollContent, Notifications, ShopTiles, LeftCounter, RightCounter, LeftCounterText,
                    RightCounterText);
    DESCRIBE_METHODS(type, RefreshNotificationOffsets, CenteringOnNotification);
}

void NotificationCounter::onCreate() {
    RefreshNotificationOffsets();
    LeftCounter->setLocalScale({});
    RightCounter->setLocalScale({});
}

void NotificationCounter::RefreshNotificationOffsets() {
    // A badge's offset counts from where the row's layout puts its tile, and a row that was just shown, or whose tiles
    // were just moved, has not been laid out yet.
    Ui::settleLayout();
    notificationsOffsets.clear();
    for (const Ref<NotificationHandler>& badge : Notifications) {
        float offset = 0;
        Ref<SceneObject> part = badge->object();
        for (int depth = 0; part && part.get() != &ScrollContent->object() && depth < kDeepestBadge; ++depth) {
            offset += part->localPosition().x;
            part = part->parent();
        }
        notificationsOffsets.push_back(offset);
    }
}

void NotificationCounter::onUpdate() {
    int leftCount = 0, rightCount = 0;
    leftMostNotificationIndex = 0;
    rightMostNotificationIndex = ShopTiles.size() - 1;
    for (std::size_t i = 0; i < Notifications.size(); ++i) {
        if (!Notifications[i]->IsNotificationActive()) continue;
        const float x = ScrollContent->object().localPosition().x + notificationsOffsets[i];
        if (x < -kEdgeMargin) {
            ++leftCount;
            leftMostNotificationIndex = i;
        } else if (x - Viewport->width() > kEdgeMargin) {
            ++rightCount;
            rightMostNotificationIndex = std::min(rightMostNotificationIndex, i);
        }
    }
    showCount(*LeftCounter, *LeftCounterText, leftCount, leftPrevCount);
    showCount(*RightCounter, *RightCounterText, rightCount, rightPrevCount);
}

void NotificationCounter::CenteringOnNotification(bool isDirectionLeft) {
    const std::size_t tile = isDirectionLeft ? leftMostNotificationIndex : rightMostNotificationIndex;
    if (tile >= ShopTiles.size()) return;
    SceneObject::findByName("ShopScrollView")->find<ScrollToObjectHandler>()->ScrollHorizontally(ShopTiles[tile]);
}

void ScrollViewNotification::describe(Type<ScrollViewNotification>& type) {
    DESCRIBE_FIELDS(type, ScrollViewContent, LeftArrow, RightArrow, offset, verticalPosition);
    DESCRIBE_METHODS(type, animateNotification);
}

void ScrollViewNotification::onStart() {
    // The badge's place in the list counts from where the list's layout puts its tile.
    Ui::settleLayout();
    tile = object().parent();
    placeOnTile = object().localPosition();
    object().setParent(ScrollViewContent->object());
    initialPosition = object().localPosition();
    showArrow(*LeftArrow, false);
    showArrow(*RightArrow, false);
}

void ScrollViewNotification::followTile() {
    // The row closes up when a tile before it goes, as when an offer is bought or runs out.
    if (!tile || !tile->isActive() || tile.get() == &ScrollViewContent->object()) return;
    initialPosition = ScrollViewContent->object().toLocal(tile->toWorld(placeOnTile));
}

void ScrollViewNotification::onLateUpdate() {
    followTile();
    // Taken anew each frame: the view's width follows the window's shape, which a player may change at any time.
    const float viewWidth = ScrollViewContent->parentRect()->width();
    const Vec3 scrolled = ScrollViewContent->object().localPosition();
    const float x = scrolled.x + initialPosition.x;
    currentDirection = x > viewWidth + offset ? Side::Right : x < -offset ? Side::Left : Side::InView;

    const Vec3 atEdge{currentDirection == Side::Right ? viewWidth - offset : offset, verticalPosition, 0};
    object().setLocalPosition(currentDirection == Side::InView ? initialPosition : atEdge - scrolled);
    if (std::exchange(previousDirection, currentDirection) == currentDirection) return;
    showArrow(*LeftArrow, currentDirection == Side::Left);
    showArrow(*RightArrow, currentDirection == Side::Right);
}

void ScrollViewNotification::animateNotification() {
    tween(this).stop();
    object().setLocalScale(Vec3::one());
    tween(this).punchScale({1, 1, 0});
}

}  // namespace corvane
