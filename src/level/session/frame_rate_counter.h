#pragma once

#include <array>

#include "engine/scene/component.h"

namespace corvane {

/// Measures how smoothly its scene runs, for the report at the end of a mission.
class FrameRateCounter : public Component {
public:
    /// In whole frames a second; 0 before the first frame.
    int medianFrameRate() const;

private:
    static constexpr int kHighestRate = 240;

    void onUpdate() override;

    std::array<int, kHighestRate + 1> framesAtRate{};
    int frames = 0;
};

}  // namespace corvane
