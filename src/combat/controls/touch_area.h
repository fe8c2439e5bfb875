#pragma once

#include "engine/ui/graphic.h"

namespace corvane {

/// Draws nothing, and keeps the touches on its rectangle from whatever lies beneath.
class TouchArea : public Graphic {};

}  // namespace corvane
