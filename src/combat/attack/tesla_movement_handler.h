#pragma once

#include "combat/movement/aimed_movement_handler.h"

namespace corvane {

class TeslaBeamHandler;

/// The mover of the tesla gun's projectile, which goes nowhere: it only arms the beam that the projectile carries.
class TeslaMovementHandler : public AimedMovementHandler {
public:
    static void describe(Type<TeslaMovementHandler>& type);

    using AimedMovementHandler::setTarget;
    void setTarget(Vec3 point) override;

private:
    void onStart() override;

    Ref<TeslaBeamHandler> mainBeam;
};

}  // namespace corvane
