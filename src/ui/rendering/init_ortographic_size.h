#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Gives the orthographic camera beside it a half-height of ten units for each unit of the screen's aspect, when it
/// starts.
class InitOrtographicSize : public Component {
private:
    void onStart() override;
};

}  // namespace corvane
