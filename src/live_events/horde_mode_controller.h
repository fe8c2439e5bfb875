#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Runs a horde match on the scene "Game": the planet's creatures come in the ordinary waves, and the match ends with
/// the mission's objectives. Outside a horde match it does nothing.
class HordeModeController : public Component {
public:
    static void describe(Type<HordeModeController>& type);

    /// None outside a horde match.
    static Ref<HordeModeController> Instance() { return instance; }

    /// Ends the match at once, won or lost, as its objectives or the hero's death would.
    void debugEndHorde(bool success);

private:
    void onStart() override;

    static inline Ref<HordeModeController> instance;
};

}  // namespace corvane
