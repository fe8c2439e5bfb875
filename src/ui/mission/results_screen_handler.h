#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// What a campaign mission ends with: its rewards, or the failure screen.
class ResultsScreenHandler : public Component {
public:
    void showResults(bool success);
};

}  // namespace corvane
