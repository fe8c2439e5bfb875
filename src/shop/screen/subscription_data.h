#pragma once

#include <cstdint>

#include "engine/data/type.h"

namespace corvane {

/// When the subscriber may next claim the daily goods. Part of the profile.
struct SubscriptionData {
    static void describe(Type<SubscriptionData>& type);

    /// The claim period in seconds, remote "Subscription"/"TimeBetweenClaimReward", read afresh at each call. Its
    /// default is 84600, half an hour short of a day, so that a player who claims at the same time every day finds the
    /// claim open.
    static int TimeBetweenClaimReward();
    /// The record of a claim made now: the next opens one claim period later.
    static SubscriptionData claimedNow();

    /// The claim is due at 0 or less.
    std::int64_t GetRemainingTimeToClaim() const;

    /// On the game clock.
    std::int64_t claimTimestamp = 0;
    /// Part of the stored form; nothing sets it.
    bool isOpened = false;
};

}  // namespace corvane
