/*
 * Derives the remaining wait from the stored opening time and the current clock: 1000 against 940
 * leaves 60.
 */
#include "rewards/chests/free_chest_data.h"

#include "engine/scene/describe.h"
#include "state/utils.h"

namespace corvane {

void FreeChestData::describe(Type<FreeChestData>& type) { DESCRIBE_FIELDS(type, openTimestamp, isOpened); }

std::int64_t FreeChestData::GetRemainingTime() const {
    return wrappingSubtract(openTimestamp, Utils::getSystemTimestamp());
}

}  // namespace corvane
