#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

/// Where the object's rectangle lies, in the units that every screen canvas shares.
inline Rect screenAreaOf(const SceneObject& object) {
    const std::array<Vec3, 4> corners = object.find<UiRect>()->worldCorners();
    Vec2 low = corners[0].xy(), high = low;
    for (const Vec3& corner : corners) {
        low = componentMin(low, corner.xy());
        high = componentMax(high, corner.xy());
    }
    return Rect::fromMinMax(low, high);
}

}  // namespace corvane
