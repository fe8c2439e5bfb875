#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace corvane {

CORVANE_ENUM(SwipeDirection, Right, Left, Up, Down);

/// Recognises a quick stroke of one finger anywhere on the screen.
class SwipeScript : public Component {
public:
    static void describe(Type<SwipeScript>& type);

    Event<SwipeDirection> Swiped;

private:
    struct Stroke {
        Vec2 from;
        float startTime = 0;
    };

    void onUpdate() override;
    void finishStroke(Vec2 end);

    float maxSwipeTime = 0.25f;
    /// In pixels.
    float minSwipeDist = 50;
    std::optional<Stroke> stroke;
};

}  // namespace corvane
