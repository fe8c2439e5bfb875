#include "devtools/console/debug_hooks.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace corvane {

void WorkInProgressText::describe(Type<WorkInProgressText>&) {}

void WorkInProgressText::onStart() { object().keepAcrossScenes(); }

void SubscriptionDebug::describe(Type<SubscriptionDebug>& type) {
    DESCRIBE_FIELDS(type, isSubscribed, isExpired, cancelDate, purchaseDate, isFreeTrial, remainedTime, revives);
    DESCRIBE_METHODS(type, UpdateDebug);
}

void FPSDisplay::describe(Type<FPSDisplay>& type) { DESCRIBE_FIELDS(type, fpstext); }

void FPSDisplay::onUpdate() {
    if (fpstext && Time::smoothDelta() > 0) fpstext->setText(formatText("{0:0} FPS", 1 / Time::smoothDelta()));
}

}  // namespace corvane
