#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace corvane {

/// A screen of 1920 x 1080, on which a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() { Screen::setDisplaySize(1920, 1080); }

    /// Makes a canvas with the given list of children, and lets it settle.
    void show(std::string_view children) {
        spawn("{name: Canvas, Canvas: {}, children: [" + std::string(children) + "]}");
        runFrames();
    }

    template <class T>
    static T& the(std::string_view name) {
        return *SceneObject::findByName(name)->find<T>();
    }

    /// Left, bottom, right and top in screen pixels, to a tenth.
    static std::array<float, 4> edgesOf(std::string_view name) {
        const std::array<Vec3, 4> corners = the<UiRect>(name).worldCorners();
        std::array edges{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
        for (float& edge : edges) edge = std::round(edge * 10) / 10;
        return edges;
    }

    static Vec2 centreOf(std::string_view name) { return Ui::screenCentreOf(*SceneObject::findByName(name)).value(); }

    static std::string nameAt(Vec2 pixel) {
        const Ref<SceneObject> target = Ui::tapTargetAt(pixel);
        return target ? target->name() : "";
    }

    void press(Vec2 pixel, int finger = 0) {
        InputFeed::fingerDown(finger, pixel);
        runFrames();
    }
    void moveTo(Vec2 pixel, int finger = 0) {
        InputFeed::fingerMove(finger, pixel);
        runFrames();
    }
    void lift(Vec2 pixel, int finger = 0) {
        InputFeed::fingerUp(finger, pixel);
        runFrames();
    }
    void tap(Vec2 pixel) {
        press(pixel);
        lift(pixel);
    }
};

}  // namespace corvane
