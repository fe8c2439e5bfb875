#pragma once

#include "engine/core/enum.h"

namespace corvane {

CORVANE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine,
             InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Spring);

/// How far along a tween is at time `t`: exactly 0 up to t = 0 and exactly 1 from t = 1. Back and spring overshoot.
float eased(Ease ease, float t);

}  // namespace corvane
