/*
 * Names the fields by which a tournament's end is read from JSON; a missing key leaves its field's
 * default.
 */
#include "backend/game/tournament_end_message.h"

#include "engine/scene/describe.h"

namespace corvane {

void TournamentCustomConfig::describe(Type<TournamentCustomConfig>& type) {
    DESCRIBE_FIELDS(type, eventLevel, eventType);
}

void TournamentEndMessage::describe(Type<TournamentEndMessage>& type) {
    DESCRIBE_FIELDS(type, tid, n, lid, sv, bp, ret, tcfg);
}

}  // namespace corvane
