#include "ui/helpers/screen_helper.h"

#include "engine/core/run_state.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

struct SafeAreaCache {
    bool IsCached = false;
    ScreenOrientation CachedSafeAreaOrientation = ScreenOrientation::Landscape;
    Rect CachedSafeArea;
    bool NeedsToAdjust = false;
};

SafeAreaCache& cache() { return runState<SafeAreaCache>(); }

const SafeAreaCache& currentCache() {
    if (!ScreenHelper::IsSafeAreaCached()) ScreenHelper::CacheSafeArea();
    return cache();
}

float along(Vec2 v, bool isX) { return isX ? v.x : v.y; }

}  // namespace

bool ScreenHelper::IsAnyAdjustmentNeeded() { return currentCache().NeedsToAdjust; }

Rect ScreenHelper::SafeArea() { return currentCache().CachedSafeArea; }

bool ScreenHelper::IsSafeAreaCached() {
    return cache().IsCached && cache().CachedSafeAreaOrientation == Screen::orientation();
}

void ScreenHelper::CacheSafeArea() {
    SafeAreaCache& state = cache();
    state.CachedSafeArea = Screen::safeArea();
    state.CachedSafeAreaOrientation = Screen::orientation();
    state.NeedsToAdjust = state.CachedSafeArea != Rect::fromMinMax({}, Screen::size());
    state.IsCached = true;
}

void ScreenHelper::SafeAreaHelper_GetSafeAreaInsets(int& left, int& right, int& top, int& bottom) {
    left = right = top = bottom = 0;
}

void SafeAreaAdjustor::describe(Type<SafeAreaAdjustor>& type) {
    DESCRIBE_FIELDS(type, ForceYSymetricalAdjustment, VerticalAdjustment, ForceXSymetricalAdjustment,
                    HorizontalAdjustment, MyTransform);
}

void SafeAreaAdjustor::onCreate() {
    if (!ScreenHelper::IsAnyAdjustmentNeeded()) return;
    if (!MyTransform) MyTransform = find<UiRect>();
    adjust(Axis::X, HorizontalAdjustment, ForceXSymetricalAdjustment);
    adjust(Axis::Y, VerticalAdjustment, ForceYSymetricalAdjustment);
}

void SafeAreaAdjustor::adjust(Axis axis, AdjustmentType adjustment, bool isSymmetrical) {
    if (adjustment == AdjustmentType::None) return;
    const bool isX = axis == Axis::X;
    const Rect safe = ScreenHelper::SafeArea();
    const auto local = [&](Vec2 pixel) { return along(MyTransform->screenToLocal(pixel).value_or(pixel), isX); };

    // Everything below is along the one axis, in the rectangle's own space.
    const float safeLow = local(safe.min()), safeHigh = local(safe.max());
    float lowMargin = safeLow - local({}), highMargin = local(Screen::size()) - safeHigh;
    if (isSymmetrical) lowMargin = highMargin = std::max(lowMargin, highMargin);
    const Rect own = MyTransform->rect();
    const float ownLow = along(own.min(), isX), ownHigh = along(own.max(), isX);
    const bool isOnLowSide = ownLow + ownHigh < local({}) + local(Screen::size());

    float lowBy = 0, highBy = 0;
    switch (adjustment) {
        case AdjustmentType::Strech:
            lowBy = safeLow - ownLow;
            highBy = safeHigh - ownHigh;
            break;
        case AdjustmentType::ShrinkOneSide:
            (isOnLowSide ? lowBy : highBy) = isOnLowSide ? lowMargin : -highMargin;
            break;
        case AdjustmentType::ShrinkBothSides:
            lowBy = lowMargin;
            highBy = -highMargin;
            break;
        case AdjustmentType::Move: lowBy = highBy = isOnLowSide ? lowMargin : -highMargin; break;
        case AdjustmentType::None: return;
    }

    const float scale = along(object().localScale().xy(), isX);
    const float pivot = along(MyTransform->pivot(), isX);
    const float grow = (highBy - lowBy) * scale;
    const float shift = (lowBy * (1 - pivot) + highBy * pivot) * scale;
    const Vec2 unit = isX ? Vec2{1, 0} : Vec2{0, 1};
    MyTransform->setSizeDelta(MyTransform->sizeDelta() + unit * grow);
    MyTransform->setAnchoredPosition(MyTransform->anchoredPosition() + unit * shift);
}

}  // namespace corvane
