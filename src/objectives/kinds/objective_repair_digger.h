#pragma once

#include "objectives/kinds/objective_capture_area.h"

namespace corvane {

class ParticleSystem;

/// A capture that mends a machine: at its end the smoke stops and the work begins.
class ObjectiveRepairDigger : public ObjectiveCaptureArea {
public:
    static void describe(Type<ObjectiveRepairDigger>& type);

private:
    void onCreate() override;
    /// The tools grow loud as fast as the work goes.
    float loopSwellTime(float workDone) const override { return workDone; }

    void startMachine();

    std::vector<Ref<ParticleSystem>> particlesDisabledOnComplete;
    std::vector<Ref<SceneObject>> objectsEnabledOnComplete;
};

}  // namespace corvane
