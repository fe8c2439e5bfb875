#pragma once

#include "engine/core/enum.h"
#include "engine/core/geometry.h"

namespace corvane {

/// Portrait when the picture is taller than it is wide.
CORVANE_ENUM(ScreenOrientation, Landscape, Portrait);

/// The picture that the game draws. Screen points are in its pixels, from the bottom-left corner.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size();
    static float aspect();
    static float dpi();
    static ScreenOrientation orientation();
    /// The part that no notch or rounded corner covers.
    static Rect safeArea();
    /// In pixels from each edge, as a device with a notch reports them; none by default.
    static void setSafeAreaInsets(float left, float right, float top, float bottom);

    /// Draws at another size, stretched over the window. The ratio of the two is kept when the window is resized.
    static void setResolution(int width, int height);

    /// The size of the window, or of the one that a headless run imagines.
    static int displayWidth();
    static int displayHeight();
    static void setDisplaySize(int width, int height);
    static void setDpi(float dpi);
};

}  // namespace corvane
