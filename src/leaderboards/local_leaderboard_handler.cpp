/*
 * Exposes the snap rectangle by name; nothing in the class itself assigns it.
 */
#include "leaderboards/local_leaderboard_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

void LocalLeaderboardHandler::describe(Type<LocalLeaderboardHandler>& type) { DESCRIBE_FIELDS(type, snapParent); }

}  // namespace corvane
