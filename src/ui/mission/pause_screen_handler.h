#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The mission's pause screen.
class PauseScreenHandler : public Component {
public:
    bool isPaused() const;
    void togglePause();
};

}  // namespace corvane
