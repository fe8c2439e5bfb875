#pragma once

#include "engine/render/model/hull.h"
#include "engine/render/model/shape.h"

// The irregular shapes that planets are made of. Each seed gives another one.
namespace corvane {

/// A boulder standing on y = 0.
Hull rockHull(const Shape& shape);

/// A flat-topped block of ledges standing on y = 0. Its foot fills its whole rectangle, so that cliffs side by side
/// make one wall.
Hull cliffHull(const Shape& shape);

/// A sheet of uneven triangles at or just below y = 0. Its border is straight and level, so that patches can be tiled.
Hull groundHull(const Shape& shape);

}  // namespace corvane
