/*
 * The record holds the moment when the next claim opens, not that of the last one, so a remotely
 * changed period applies from the following claim on.
 */
#include "shop/screen/subscription_data.h"

#include "engine/scene/describe.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kDefaultClaimPeriod = 84600;

}  // namespace

void SubscriptionData::describe(Type<SubscriptionData>& type) { DESCRIBE_FIELDS(type, claimTimestamp, isOpened); }

int SubscriptionData::TimeBetweenClaimReward() {
    return RemoteConfigManager::GetResourceAttribute("Subscription", "TimeBetweenClaimReward", kDefaultClaimPeriod);
}

SubscriptionData SubscriptionData::claimedNow() {
    // Claimed at 1000 with the default period, the record holds 85600; at 85000 the remaining time
    // is 600.
    return {.claimTimestamp = wrappingAdd(Utils::getSystemTimestamp(), std::int64_t{TimeBetweenClaimReward()})};
}

std::int64_t SubscriptionData::GetRemainingTimeToClaim() const {
    return wrappingSubtract(claimTimestamp, Utils::getSystemTimestamp());
}

}  // namespace corvane
