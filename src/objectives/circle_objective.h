#pragma once

#include "objectives/objective_common.h"
#include "objectives/standard_objective.h"

namespace corvane {

/// An objective that is worked on inside its circle, which appears when it starts and lights up in its colour.
class CircleObjective : public ObjectiveCommon, public StandardObjective {
public:
    static void describe(Type<CircleObjective>& type);

    void SetActive() override;
    void SetColor(Color color) override;
    float GetCaptureRange() const override;
    Vec3 GetCapturePosition() const override;

protected:
    /// Where the hero is needed now. A kind with several circles names the next one.
    virtual const ObjectiveCircle& circleToWorkIn() const;
};

}  // namespace corvane
