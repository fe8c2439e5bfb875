#pragma once

#include "engine/core/geometry.h"

namespace corvane {

/// The picture that the game draws. Screen points are in its pixels, from the bottom-left corner.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size();
    static float aspect();
    static float dpi();
    /// The part that no notch or rounded corner covers.
    static Rect safeArea();

    /// Draws at another size, stretched over the window. The ratio of the two is kept when the window is resized.
    static void setResolution(int width, int height);

    /// The size of the window, or of the one that a headless run imagines.
    static int displayWidth();
    static int displayHeight();
    static void setDisplaySize(int width, int height);
    static void setDpi(float dpi);
};

}  // namespace corvane
