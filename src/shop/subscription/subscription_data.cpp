/*
 * Describes two stored fields and measures the time left to a claim against the system clock.
 */
#include "shop/subscription/subscription_data.h"

#include "engine/scene/describe.h"
#include "state/utils.h"

namespace corvane {

void SubscriptionData::describe(Type<SubscriptionData>& type) { DESCRIBE_FIELDS(type, claimTimestamp, isOpened); }

std::int64_t SubscriptionData::GetRemainingTimeToClaim() const {
    // Negative once the moment has passed: 500 against a clock of 520 gives -20.
    return wrappingSubtract(claimTimestamp, Utils::getSystemTimestamp());
}

}  // namespace corvane
