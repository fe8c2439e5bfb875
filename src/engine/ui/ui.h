#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/vector.h"

namespace corvane {

class SceneObject;
class Text;

/// Questions and settings that concern all canvases. Points are screen pixels from the bottom left corner.
class Ui {
public:
    /// Runs the layouts that are waiting for the end of the frame now.
    static void settleLayout();

    /// The object of the topmost graphic that blocks taps at a point. None under a debug control.
    static Ref<SceneObject> objectAt(Vec2 pixel);
    /// The object that would take a tap there: the one that handles presses for that graphic, or else the graphic's
    /// own.
    static Ref<SceneObject> tapTargetAt(Vec2 pixel);
    static bool isOverUi(Vec2 pixel);
    /// False for a finger that is not on the screen.
    static bool isFingerOverUi(int finger);

    /// The centre of an object's rectangle. For an object outside canvases, its position as the main camera sees it.
    static std::optional<Vec2> screenCentreOf(const SceneObject& object);

    /// How many pixels a finger must move before its press becomes a drag.
    static float dragThreshold();
    static void setDragThreshold(float pixels);

    /// While off, no UI object hears of any finger.
    static void setEventsEnabled(bool enabled);
    static bool areEventsEnabled();

    /// Raised near the end of a frame for each visible text that has appeared or changed in it.
    static Event<const Text&>& textShown();
    /// Whether any of the fonts can draw the character.
    static bool hasGlyph(char32_t character);
    /// Whose forms of the ideographs that Chinese, Japanese and Korean share the texts laid out from now on take:
    /// "SC", "TC", "HK", "JP" or "KR".
    static void preferCjkForms(std::string_view region);
};

}  // namespace corvane
