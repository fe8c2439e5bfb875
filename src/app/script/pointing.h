#pragma once

#include <string>

#include "engine/core/vector.h"

namespace corvane {

class SceneObject;

/// Where a finger must land to touch the object that a script names, or why it cannot.
struct Aim {
    Vec2 pixel;
    /// Empty when the touch would reach the object.
    std::string obstacle;
};

/// Of several active objects with that name, the first that can be touched.
Aim aimAt(const std::string& objectName);
/// Also off screen or covered by something else.
Aim aimAt(const SceneObject& object);

/// Active and, if it is part of the UI, with its centre on the screen.
bool isVisible(const std::string& objectName);

}  // namespace corvane
