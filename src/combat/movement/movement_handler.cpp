/*
 * Describes `speed`, which derived handlers take over through their base description.
 */
#include "combat/movement/movement_handler.h"

#include "engine/scene/describe.h"

namespace corvane {

void MovementHandler::describe(Type<MovementHandler>& type) { DESCRIBE_FIELDS(type, speed); }

}  // namespace corvane
