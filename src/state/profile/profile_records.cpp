#include "state/profile/profile_records.h"

#include "engine/scene/describe.h"

namespace corvane {

void DailyTasksPlayerData::describe(Type<DailyTasksPlayerData>& type) { DESCRIBE_FIELDS(type, id, startTime); }

void KeptPurchaseOffer::describe(Type<KeptPurchaseOffer>& type) {
    DESCRIBE_FIELDS(type, name, productId, items, goods, link);
}

void LastTournamentResult::describe(Type<LastTournamentResult>& type) {
    DESCRIBE_FIELDS(type, playerPosition, playerScore, tournamentId, eventLevel, kvelAccountId);
}

}  // namespace corvane
