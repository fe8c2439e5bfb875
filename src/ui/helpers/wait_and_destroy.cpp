/*
 * Runs one restartable wait, which ends in destroying or deactivating the object.
 */
#include "ui/helpers/wait_and_destroy.h"

#include "engine/scene/describe.h"

namespace corvane {

void WaitAndDestroy::describe(Type<WaitAndDestroy>& type) {
    DESCRIBE_FIELDS(type, WaitTime, DisableInsteadOfDestroy);
    DESCRIBE_METHODS(type, Restart, DestroyOrDisable, DestroyOrDisableNow);
}

void WaitAndDestroy::Restart() {
    // A wait still running from before would end the object too early.
    delayedDestroy.stop();
    delayedDestroy = start(waitOut());
}

Routine WaitAndDestroy::waitOut() {
    co_await realSeconds(WaitTime);
    DestroyOrDisable();
}

void WaitAndDestroy::DestroyOrDisable() {
    if (!DisableInsteadOfDestroy) return destroy(&object());
    object().setActive(false);
    // A direct call may come while the wait is still running.
    delayedDestroy.stop();
}

void WaitAndDestroy::DestroyOrDisableNow() {
    // Only destruction has an immediate form; deactivating is the same either way.
    if (!DisableInsteadOfDestroy) return destroyNow(&object());
    DestroyOrDisable();
}

}  // namespace corvane
