/*
 * Moves floating labels on the screen so that they keep clear of one another and of registered
 * keep-out areas, as far as their reach allows. Labels and keep-outs list themselves while
 * enabled. Once a frame, one label lays out all of them: each goes back to its home, is measured
 * in pixels, gets a shift from `LabelLayout::place` and is moved by it in the world. Higher
 * priorities are placed first and become obstacles for the rest.
 */
#include "ui/helpers/screen_labels.h"

#include <algorithm>
#include <limits>

#include "combat/bars/floating_element.h"
#include "combat/camera/camera_main.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/helpers/screen_helper.h"

namespace corvane {
namespace {

/// Pixels between a label and the edge of the screen.
constexpr float kScreenMargin = 8;

// Neither list owns its entries. `onEnable` adds and `onDisable` removes, and a pointer left
// behind would be followed in the next layout.
std::vector<ScreenLabel*> labels;
std::vector<LabelKeepOut*> keepOuts;
int laidOutFrame = -1;

Rect moved(const Rect& rect, Vec2 shift) { return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height}; }

/// The shift that brings `rect` inside `area`, or to its lower left where it is the larger.
Vec2 intoArea(const Rect& rect, const Rect& area) {
    // With an area from 0 to 100, a low of 90 and a size of 30 give clamp(90, 0, 70) - 90 = -20.
    // The size test comes first because `std::clamp` needs its upper bound not to be below its
    // lower one.
    const auto axis = [](float low, float size, float areaLow, float areaSize) {
        if (size >= areaSize) return areaLow - low;
        return std::clamp(low, areaLow, areaLow + areaSize - size) - low;
    };
    return {axis(rect.x, rect.width, area.x, area.width), axis(rect.y, rect.height, area.y, area.height)};
}

Rect boundsOf(std::span<const Vec2> points) {
    // The first point replaces both extremes. With no points the rectangle would be inside out, so
    // callers pass at least one.
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec2 point : points) {
        low = componentMin(low, point);
        high = componentMax(high, point);
    }
    return Rect::fromMinMax(low, high);
}

}  // namespace

// Places labels one by one in the order given; an earlier one never moves for a later one. The
// shifts come back in that same order, each relative to the label's own rectangle.
std::vector<Vec2> LabelLayout::place(std::span<const Label> toPlace) const {
    std::vector<Rect> taken = keepOut;
    std::vector<Rect> inTheWay;
    const auto covered = [&](const Rect& rect) {
        float total = 0;
        for (const Rect& other : inTheWay) {
            // Half a pixel less than the gap, so that a place exactly one gap away does not count
            // as covered through rounding. With a gap of 4 and an obstacle ending at 100, a label
            // at 104 clears the edge at 103.5.
            const Vec2 overlap = rect.intersection(other.expanded(gap - 0.5f)).size();
            total += overlap.x * overlap.y;
        }
        return total;
    };
    std::vector<Vec2> shifts;
    for (const Label& label : toPlace) {
        inTheWay = taken;
        inTheWay.insert(inTheWay.end(), label.ownKeepOut.begin(), label.ownKeepOut.end());
        const auto inside = [&](Vec2 shift) { return shift + intoArea(moved(label.rect, shift), area); };
        // Not always zero: a label partly outside the area has its home where it was pulled in,
        // and distances are measured from there.
        const Vec2 home = inside({});
        const Vec2 last = inside(label.lastShift);
        // Beside each rectangle in the way, along one axis, and then beside what is in the way there.
        std::vector<Vec2> candidates{home, last};
        for (int round = 0; round < 2; ++round) {
            // Fixed before the loop, which appends to the list, so that places found in this round
            // are only expanded in the next. Two starting places that each touch 3 rectangles add
            // 24 candidates.
            const std::size_t known = candidates.size();
            for (std::size_t i = 0; i < known; ++i) {
                const Rect rect = moved(label.rect, candidates[i]);
                for (const Rect& other : inTheWay) {
                    if (!rect.overlaps(other.expanded(gap - 0.5f))) continue;
                    // Past the far and near side on y, then on x. For an obstacle from 100 to 120,
                    // a gap of 4 and a label from 110 to 130, the y steps are 14 and -34. `inside`
                    // may pull a place back over an obstacle, so each candidate is still tested
                    // below.
                    for (const Vec2 step :
                         {Vec2{0, other.yMax() + gap - rect.y}, Vec2{0, other.y - gap - rect.yMax()},
                          Vec2{other.x - gap - rect.xMax(), 0}, Vec2{other.xMax() + gap - rect.x, 0}}) {
                        candidates.push_back(inside(candidates[i] + step));
                    }
                }
            }
        }
        const auto isFree = [&](Vec2 shift) {
            return (shift - home).length() <= reach && covered(moved(label.rect, shift)) == 0;
        };
        // Home when it is free, else where it stood last, else the nearest free place, else the least covered one.
        Vec2 best = home;
        if (!isFree(home)) {
            // Tried before nearer free places, so that a label does not hop about while things
            // move slightly.
            if (isFree(last)) {
                best = last;
            } else {
                float bestDistance = std::numeric_limits<float>::max();
                float bestCover = std::numeric_limits<float>::max();
                for (const Vec2 shift : candidates) {
                    const float distance = (shift - home).length();
                    // A place out of reach ties with the best cover and could win only by being
                    // nearer. Home heads the list at distance 0, so the best is already within
                    // reach and such a place loses.
                    const float cover = distance <= reach ? covered(moved(label.rect, shift)) : bestCover;
                    // Less cover wins at any distance within reach, and distance only breaks ties:
                    // cover 0 at 40 pixels beats cover 12 at 5.
                    if (cover < bestCover || (cover == bestCover && distance < bestDistance)) {
                        best = shift;
                        bestCover = cover;
                        bestDistance = distance;
                    }
                }
            }
        }
        shifts.push_back(best);
        taken.push_back(moved(label.rect, best));
    }
    return shifts;
}

void ScreenLabel::describe(Type<ScreenLabel>& type) { DESCRIBE_FIELDS(type, priority, overParent); }

void ScreenLabel::onCreate() {
    _group = object().findOrAdd<CanvasGroup>();
    _group->blocksTaps = false;
}

bool ScreenLabel::isSeen() const { return _group->alpha() > 0; }

// Hides through alpha and leaves the object active, so the label stays in `labels` and can be
// shown again by a later layout.
void ScreenLabel::setSeen(bool seen) { _group->setAlpha(seen ? 1 : 0); }

void ScreenLabel::onEnable() {
    labels.push_back(this);
    // Forgets the last use, so that `goHome` takes the present position as home.
    _placedAt.reset();
    _shift = {};
}

void ScreenLabel::onDisable() {
    std::erase(labels, this);
    goHome();
}

void ScreenLabel::onLastUpdate() {
    // The first label to get here stamps the frame and works for all; the others find their own
    // frame number and return.
    if (std::exchange(laidOutFrame, Time::frame()) == Time::frame()) return;
    if (const Ref<Camera> camera = CameraMain::main()) layOut(*camera);
}

void ScreenLabel::layOut(const Camera& camera) {
    std::vector<ScreenLabel*> order = labels;
    // Sorts a copy, highest priority first. Being stable, it keeps equal priorities in the order
    // they were enabled, so they do not swap between frames.
    std::ranges::stable_sort(order, std::ranges::greater{}, &ScreenLabel::priority);

    const Vec2 screen = camera.pixelSize();
    const Rect safe = ScreenHelper::SafeArea();
    LabelLayout layout{.area = (safe.isEmpty() ? Rect{0, 0, screen.x, screen.y} : safe).expanded(-kScreenMargin)};
    std::vector<std::pair<const LabelKeepOut*, Rect>> unitOnly;
    for (const LabelKeepOut* keepOut : keepOuts) {
        const std::optional<Rect> rect = keepOut->screenRect(camera);
        if (!rect) continue;
        if (keepOut->unitOnly) {
            unitOnly.emplace_back(keepOut, *rect);
        } else {
            layout.keepOut.push_back(*rect);
        }
    }
    std::vector<LabelLayout::Label> placed;
    std::vector<ScreenLabel*> shown;
    for (ScreenLabel* label : order) {
        // Must come before measuring, or the last frame's shift would be measured as part of the
        // home place.
        label->goHome();
        const std::optional<Rect> rect = label->screenRect(camera);
        label->setSeen(rect.has_value());
        if (!rect) {
            label->_shift = {};
            continue;
        }
        placed.push_back({*rect, label->_shift});
        for (const auto& [keepOut, around] : unitOnly) {
            if (keepOut->keepsOff(label->object())) placed.back().ownKeepOut.push_back(around);
        }
        // Kept in step with `placed`, so that index i of the shifts belongs to the same label.
        shown.push_back(label);
    }
    const std::vector<Vec2> shifts = layout.place(placed);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->shiftBy(camera, shifts[i]);
}

void ScreenLabel::goHome() {
    // An owner that has moved the label since has given it a new home.
    const Vec3 now = object().localPosition();
    // An exact comparison works because `_placedAt` was read back from the object after the move.
    if (_placedAt && now == *_placedAt) object().setLocalPosition(_home);
    _home = object().localPosition();
    _placedAt.reset();
}

// Gives the pixel bounds of what the label draws, or nothing when it has nothing to draw, its
// anchor is off the screen or a corner is behind the camera. The group's alpha is not consulted,
// so a label hidden by `setSeen` can be found again.
std::optional<Rect> ScreenLabel::screenRect(const Camera& camera) const {
    // The label of something out of sight stays out of sight with it.
    const SceneObject& owner = overParent && object().parent() ? *object().parent() : object();
    const Vec3 anchor = camera.worldToScreenPoint(owner.position());
    const Vec2 screen = camera.pixelSize();
    if (anchor.z <= 0 || !Rect{0, 0, screen.x, screen.y}.contains(anchor.xy())) return std::nullopt;
    std::vector<Vec2> corners;
    for (const Ref<Graphic>& graphic : object().findAllInChildren<Graphic>()) {
        if (!graphic->isEnabled() || graphic->color().a <= 0) continue;
        UiRect& rect = graphic->uiRect();
        std::array<Vec3, 4> world = rect.worldCorners();
        if (const Ref<Text> text = graphic.as<Text>()) {
            if (text->text().empty()) continue;
            // A label is usually narrower than its rectangle, and stands in its middle.
            const float spare = std::max(0.0f, rect.width() - text->preferredSize().x) / 2 / rect.width();
            // Corners 0 and 1 lie on one side, 2 and 3 on the other. A text 120 wide in a
            // rectangle of 200 gives a spare of 0.2, so each side moves in by a fifth.
            const Vec3 across = world[3] - world[0];
            world = {world[0] + across * spare, world[1] + across * spare, world[2] - across * spare,
                     world[3] - across * spare};
        }
        for (const Vec3& corner : world) {
            const Vec3 pixel = camera.worldToScreenPoint(corner);
            if (pixel.z <= 0) return std::nullopt;
            corners.push_back(pixel.xy());
        }
    }
    if (corners.empty()) return std::nullopt;
    return boundsOf(corners);
}

void ScreenLabel::shiftBy(const Camera& camera, Vec2 pixels) {
    _shift = pixels;
    if (pixels == Vec2{}) return;
    const Vec3 at = camera.worldToScreenPoint(object().position());
    // Both points keep the label's depth, so the difference is the world offset for that many
    // pixels at its distance.
    const Vec3 offset = camera.screenToWorldPoint(at + Vec3{pixels.x, pixels.y, 0}) - camera.screenToWorldPoint(at);
    object().setPosition(object().position() + offset);
    _placedAt = object().localPosition();
}

void LabelKeepOut::describe(Type<LabelKeepOut>& type) { DESCRIBE_FIELDS(type, size, unitOnly); }

// With `unitOnly`, holds only for labels inside the unit that owns the bars above this object;
// with no bars or owner it keeps none off.
bool LabelKeepOut::keepsOff(const SceneObject& label) const {
    if (!unitOnly) return true;
    const Ref<FloatingElement> bars = findInParents<FloatingElement>();
    const Ref<SceneObject> unit = bars ? bars->owner() : Ref<SceneObject>();
    return unit && label.isInside(*unit);
}

void LabelKeepOut::onEnable() { keepOuts.push_back(this); }

void LabelKeepOut::onDisable() { std::erase(keepOuts, this); }

std::optional<Rect> LabelKeepOut::screenRect(const Camera& camera) const {
    std::vector<Vec2> corners;
    if (const Ref<UiRect> rect = find<UiRect>()) {
        const Ref<Canvas> canvas = Canvas::rootOf(object());
        if (!canvas) return std::nullopt;
        for (const Vec3& corner : rect->worldCorners()) {
            const std::optional<Vec2> pixel = canvas->worldToScreen(corner);
            if (!pixel) return std::nullopt;
            corners.push_back(*pixel);
        }
        return boundsOf(corners);
    }
    // Without a `UiRect`, a box stands on the object's position, centred on x and z and rising
    // from it on y. A size of {1, 2, 1} spans -0.5 to 0.5 across and 0 to 2 up, whatever the
    // object's rotation.
    const Vec3 base = object().position();
    for (const float x : {-size.x / 2, size.x / 2}) {
        for (const float y : {0.0f, size.y}) {
            for (const float z : {-size.z / 2, size.z / 2}) {
                const Vec3 pixel = camera.worldToScreenPoint(base + Vec3{x, y, z});
                if (pixel.z <= 0) return std::nullopt;
                corners.push_back(pixel.xy());
            }
        }
    }
    return boundsOf(corners);
}

}  // namespace corvane
