#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace corvane {

class SceneObject;
class Text;
class UiRect;

/// What has changed in this frame and must be dealt with before it is drawn. A frame without changes costs nothing.
class LayoutQueue : public Tracked {
public:
    LayoutQueue();

    /// Queues the layout rules of an object, if it is active and has any.
    static void add(const SceneObject& object);
    void noteShown(const Text& text);

    /// Applies rules until none disturbs another.
    void settle();

    Event<const Text&> textShown;

    /// How many rules have been applied, and texts given something to shape anew, since the engine began. A frame in
    /// which nothing changed adds to neither.
    int rulesApplied = 0;
    int textsReshaped = 0;

private:
    void finishFrame();

    std::vector<Ref<UiRect>> waiting;
    std::vector<Ref<const Text>> changedTexts;
};

}  // namespace corvane
