/*
 * Lists the dimmer for the engine's type description and does nothing else.
 */
#include "shell/transitions/fade_manager.h"

#include "engine/scene/describe.h"

namespace corvane {

void FadeManager::describe(Type<FadeManager>& type) { DESCRIBE_FIELDS(type, Fade); }

}  // namespace corvane
