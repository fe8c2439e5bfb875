#include "ui/helpers/screen_helper.h"

#include "engine/core/run_state.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

struct SafeAreaCache {
    bool IsCached = false;
    ScreenOrientation CachedSafeAreaOrientation = ScreenOrientation::Landscape;
    /// A window can change its size without turning, and a safe area measured while it was small would stay small.
    Vec2 CachedScreenSize;
    Rect CachedSafeArea;
    bool NeedsToAdjust = false;
};

SafeAreaCache& cache() { return runState<SafeAreaCache>(); }

const SafeAreaCache& currentCache() {
    if (!ScreenHelper::IsSafeAreaCached()) ScreenHelper::CacheSafeArea();
    return cache();
}

}  // namespace

bool ScreenHelper::IsAnyAdjustmentNeeded() { return currentCache().NeedsToAdjust; }

Rect ScreenHelper::SafeArea() { return currentCache().CachedSafeArea; }

bool ScreenHelper::IsSafeAreaCached() {
    return cache().IsCached && cache().CachedSafeAreaOrientation == Screen::orientation() &&
           cache().CachedScreenSize == Screen::size();
}

void ScreenHelper::CacheSafeArea() {
    SafeAreaCache& state = cache();
    // The whole screen counts as safe, so no rectangle is ever fitted.
    state.CachedSafeArea = Rect::fromMinMax({}, Screen::size());
    state.CachedSafeAreaOrientation = Screen::orientation();
    state.CachedScreenSize = Screen::size();
    state.NeedsToAdjust = false;
    state.IsCached = true;
}

void ScreenHelper::SafeAreaHelper_GetSafeAreaInsets(int& left, int& right, int& top, int& bottom) {
    left = right = top = bottom = 0;
}

void SafeAreaAdjustor::describe(Type<SafeAreaAdjustor>& type) {
    DESCRIBE_FIELDS(type, ForceYSymetricalAdjustment, VerticalAdjustment, ForceXSymetricalAdjustment,
                    HorizontalAdjustment, MyTransform);
}

// A rectangle keeps its designed layout, since the screen helper never asks for an adjustment.
void SafeAreaAdjustor::onCreate() {}

}  // namespace corvane
