/*
 * Keeps the window's size and the picture's share of it in per-run state, and works out the
 * picture's size from the two on each call. Because setResolution() stores a ratio, a later
 * setDisplaySize() resizes the picture along with the window.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/scene/engine.h"

namespace corvane {

namespace {

struct ScreenState {
    int displayWidth = std::max(Engine::options().width, 1);
    int displayHeight = std::max(Engine::options().height, 1);
    Vec2 resolutionShare = Vec2::one();
    float dpi = 96;
    /// Left, bottom, right, top.
    Vec4 safeAreaInsets;
};

ScreenState& state() { return runState<ScreenState>(); }

// At least one pixel, so aspect() never divides by zero.
int shareOf(int pixels, float share) { return std::max(roundToInt(static_cast<float>(pixels) * share), 1); }

}  // namespace

int Screen::width() { return shareOf(state().displayWidth, state().resolutionShare.x); }
int Screen::height() { return shareOf(state().displayHeight, state().resolutionShare.y); }
Vec2 Screen::size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
float Screen::aspect() { return size().x / size().y; }
float Screen::dpi() { return state().dpi; }
ScreenOrientation Screen::orientation() {
    return height() > width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

Rect Screen::safeArea() {
    const Vec4& insets = state().safeAreaInsets;
    const Vec2 min{insets.x, insets.y};
    // Insets that together exceed the picture give an empty rectangle, not one turned inside out.
    return Rect::fromMinMax(min, componentMax(size() - Vec2{insets.z, insets.w}, min));
}

void Screen::setSafeAreaInsets(float left, float right, float top, float bottom) {
    // The stored order is left, bottom, right, top, unlike that of the parameters.
    state().safeAreaInsets = {std::max(left, 0.f), std::max(bottom, 0.f), std::max(right, 0.f), std::max(top, 0.f)};
}

void Screen::setResolution(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Asking for 960 by 540 in a 1920 by 1080 window stores a share of 0.5 each way; if the window
    // shrinks to 1280 by 720, the picture becomes 640 by 360.
    state().resolutionShare = {static_cast<float>(width) / static_cast<float>(displayWidth()),
                               static_cast<float>(height) / static_cast<float>(displayHeight())};
}

int Screen::displayWidth() { return state().displayWidth; }
int Screen::displayHeight() { return state().displayHeight; }

void Screen::setDisplaySize(int width, int height) {
    // Some desktops report an empty size for a minimised window.
    if (width <= 0 || height <= 0) return;
    state().displayWidth = width;
    state().displayHeight = height;
}

void Screen::setDpi(float dpi) {
    if (dpi > 0) state().dpi = dpi;
}

}  // namespace corvane
