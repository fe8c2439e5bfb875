/*
 * Lists the fields of both value kinds for the engine and reads the curve.
 */
#include "skills/weapons/weapons_attributes.h"

#include "engine/core/maths.h"
#include "engine/scene/describe.h"

namespace corvane {

void ConstSystem::describe(Type<ConstSystem>& type) { DESCRIBE_FIELDS(type, value); }

void CurveSystem::describe(Type<CurveSystem>& type) { DESCRIBE_FIELDS(type, curveValues); }

float CurveSystem::GetValue(float time) const {
    // On a curve ending at 2, a time of 3 reads the value at 2 and a negative time the value at 0.
    return curveValues.empty() ? 1 : curveValues.evaluate(clamp(time, 0, curveValues.endTime()));
}

}  // namespace corvane
