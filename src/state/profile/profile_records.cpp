/*
 * Lists the fields of the small profile records for the type descriptions that generic data code
 * works from. Each list names every field of its struct, so a field added to a struct has to be
 * added here too.
 */
#include "state/profile/profile_records.h"

#include "engine/scene/describe.h"

namespace corvane {

void DailyTasksPlayerData::describe(Type<DailyTasksPlayerData>& type) { DESCRIBE_FIELDS(type, id, startTime); }

void KeptPurchaseOffer::describe(Type<KeptPurchaseOffer>& type) {
    DESCRIBE_FIELDS(type, name, productId, items, goods, link);
}

// This record is also compared as a whole, so a field left out here could make a reloaded record
// differ from the saved one.
void OwedMissionResults::describe(Type<OwedMissionResults>& type) {
    DESCRIBE_FIELDS(type, level, coins, xp, gems, newStars, completesBossFight, completedFirstTime, lowestHealth);
}

void OwedChest::describe(Type<OwedChest>& type) { DESCRIBE_FIELDS(type, chest, forcedTokensCount, planetNumber); }

void OwedChestCoins::describe(Type<OwedChestCoins>& type) {
    DESCRIBE_FIELDS(type, source, coins, refundedCoins, refundedGems);
}

void LastTournamentResult::describe(Type<LastTournamentResult>& type) {
    DESCRIBE_FIELDS(type, playerPosition, playerScore, tournamentId, eventLevel, kvelAccountId);
}

}  // namespace corvane
