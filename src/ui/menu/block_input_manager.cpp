/*
 * Describes the overlay's field to the engine and does nothing else.
 */
#include "ui/menu/block_input_manager.h"

#include "engine/scene/describe.h"

namespace corvane {

void BlockInputManager::describe(Type<BlockInputManager>& type) { DESCRIBE_FIELDS(type, blockInputObject); }

}  // namespace corvane
