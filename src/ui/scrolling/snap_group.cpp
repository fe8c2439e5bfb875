/*
 * Compares the heights of the group and the list's snap rectangle on every update, and moves the
 * icon between two parents when the outcome changes. `snapToCenter` holds the last outcome, so the
 * icon is not reparented on each update. The icon is fitted into the group at creation and again
 * on each release.
 */
#include "ui/scrolling/snap_group.h"

#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

constexpr float kEdgeInset = 2;
constexpr float kLeastOverlap = 1;

struct Heights {
    float bottom;
    float top;
};

Heights heightsOf(const UiRect& rect) {
    const auto corners = rect.worldCorners();
    return {corners[0].y, corners[2].y};
}

}  // namespace

void SnapGroup::describe(Type<SnapGroup>& type) { DESCRIBE_FIELDS(type, parent, trophy); }

void SnapGroup::onCreate() {
    rect = find<UiRect>();
    correctRewardPosition();
}

void SnapGroup::correctRewardPosition() {
    const Heights icon = heightsOf(*trophy);
    const Heights group = heightsOf(*rect);
    SceneObject& moved = trophy->object();
    if (icon.top > group.top) moved.setPosition(moved.position().withY(group.top - kEdgeInset));
    // Uses the heights measured before any move, so an icon that overhangs both edges ends up by
    // the bottom one.
    if (icon.bottom < group.bottom) moved.setPosition(moved.position().withY(group.bottom + kEdgeInset));
}

void SnapGroup::snapTrophyToCenter() {
    if (!snapParent) return;
    const Ref<UiRect> snapRect = snapParent->GetSnapParent();
    const Heights snap = heightsOf(*snapRect);
    const Heights group = heightsOf(*rect);
    // The group must overlap the snap rectangle at both ends: for one from 40 to 60 it has to
    // reach above 61 and below 39.
    const bool spans = group.top > snap.top + kLeastOverlap && group.bottom < snap.bottom - kLeastOverlap;
    if (spans == snapToCenter) return;

    snapToCenter = spans;
    if (spans) {
        trophy->object().setParent(&snapRect->object());
        trophy->object().setPosition(snapRect->object().position());
        snapRect->setSize(trophy->size());
    } else {
        trophy->object().setParent(&parent->object());
        correctRewardPosition();
    }
}

}  // namespace corvane
