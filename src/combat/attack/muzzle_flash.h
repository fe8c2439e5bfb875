#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Gives a flash a random twist about its own vertical axis each time it is shown.
class MuzzleFlash : public Component {
private:
    void onEnable() override;
};

}  // namespace corvane
