#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace corvane {

/// Implemented by components whose colour can be tweened: UI graphics, renderers, and canvas groups (alpha only).
class Tintable {
public:
    virtual Color tint() const = 0;
    virtual void setTint(Color color) = 0;

protected:
    ~Tintable() = default;
};

/// Implemented by the UI rectangle, so that a tween can move it relative to its anchors.
class Anchored {
public:
    virtual Vec2 anchoredPosition() const = 0;
    virtual void setAnchoredPosition(Vec2 position) = 0;

protected:
    ~Anchored() = default;
};

}  // namespace corvane
