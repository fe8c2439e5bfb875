/*
 * Registers the spin rate, which `onUpdate` scales by frame time.
 */
#include "ui/motion/constant_rotation.h"

#include "engine/scene/describe.h"

namespace corvane {

void ConstantRotation::describe(Type<ConstantRotation>& type) { DESCRIBE_FIELDS(type, degreesPerSecond); }

}  // namespace corvane
