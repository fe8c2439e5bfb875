/*
 * Describes the ID of a reward kind and raises its collection event.
 */
#include "rewards/daily/daily_reward_type.h"

#include "engine/scene/describe.h"

namespace corvane {

void DailyRewardType::describe(Type<DailyRewardType>& type) { DESCRIBE_FIELDS(type, ID); }

// Emptied before the call, so a listener that subscribes again meanwhile is kept.
void DailyRewardType::Collected() { std::exchange(OnCollected, {})(); }

}  // namespace corvane
