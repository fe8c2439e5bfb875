/*
 * Lists the three fields of a trophy's saved record for its type description.
 */
#include "rewards/trophies/saved_trophy_data.h"

#include "engine/scene/describe.h"

namespace corvane {

void SavedTrophyData::describe(Type<SavedTrophyData>& type) {
    DESCRIBE_FIELDS(type, Progress, SuccessfulPlayersAmount, ReadyToClaim);
}

}  // namespace corvane
