/*
 * Sets the camera's size once: an aspect of 1.5 gives 15, and later changes are not followed.
 */
#include "ui/rendering/init_ortographic_size.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace corvane {
namespace {

constexpr float kSizePerAspect = 10;

}  // namespace

void InitOrtographicSize::onStart() { find<Camera>()->orthographicSize = Screen::aspect() * kSizePerAspect; }

}  // namespace corvane
