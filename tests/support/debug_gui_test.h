#pragma once

#include <optional>
#include <string_view>

#include "engine/input/input.h"
#include "engine/render/debug_gui.h"
#include "support/game_test.h"

namespace corvane {

/// A game whose developer windows are worked by taps, as a finger on the screen would.
class DebugGuiTest : public GameTest {
protected:
    /// A finger down and up again at a pixel, each in a frame of its own.
    void tap(Vec2 pixel) {
        InputFeed::fingerDown(0, pixel);
        runFrames();
        InputFeed::fingerUp(0, pixel);
        runFrames();
    }
    /// Taps the first button of the developer windows with that caption, in the next frame.
    void press(std::string_view caption) {
        runFrames();
        const std::optional<Vec2> centre = DebugGui::buttonCentre(caption);
        ASSERT_TRUE(centre) << "no button " << caption;
        tap(*centre);
    }
};

}  // namespace corvane
