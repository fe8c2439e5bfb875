#pragma once

namespace corvane {

/// The store reports the subscription active. Asks the store afresh.
bool isSubscriptionActive();
/// The claim is open: the player has never claimed, or the claim period has passed since.
bool isSubscriptionClaimDue();

/// Opens the next claim one claim period from now.
void SetClaimNextOpeningTime();

/// Grants the subscription offer's goods and opens the next claim one period later. Refused, with a log line, unless
/// the claim is due, so that a second tap before a button has been updated gives nothing.
bool claimSubscriptionGoods();

}  // namespace corvane
