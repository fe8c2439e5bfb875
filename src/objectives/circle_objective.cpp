/*
 * Ties a standard objective to its circle, which is switched on and coloured along with it.
 * Capture range and position both go through `circleToWorkIn`, so a kind that overrides it moves
 * the two together.
 */
#include "objectives/circle_objective.h"

#include "engine/scene/describe.h"
#include "objectives/objective_circle.h"

namespace corvane {
namespace {

/// So that whoever walks to the objective stops well inside the line.
constexpr float kEdgeMargin = 1;

}  // namespace

void CircleObjective::describe(Type<CircleObjective>& type) { type.base<StandardObjective>(); }

void CircleObjective::SetActive() {
    StandardObjective::SetActive();
    _objectiveCircle->object().setActive(true);
}

void CircleObjective::SetColor(Color color) {
    StandardObjective::SetColor(color);
    _objectiveCircle->SetActiveColor(color);
}

const ObjectiveCircle& CircleObjective::circleToWorkIn() const { return *_objectiveCircle; }

// A circle of radius 5 gives a range of 4.
float CircleObjective::GetCaptureRange() const { return circleToWorkIn().Radius - kEdgeMargin; }

Vec3 CircleObjective::GetCapturePosition() const { return circleToWorkIn().object().position(); }

}  // namespace corvane
