/*
 * Switches an optional cover on and starts a timer that takes it away even if nobody calls `Hide`.
 */
#include "shop/ads/ad_fade_manager.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"

namespace corvane {

void AdFadeManager::describe(Type<AdFadeManager>& type) { DESCRIBE_FIELDS(type, Fade, SecondsToAutoDisable); }

void AdFadeManager::Show() {
    if (!Fade) return;
    Fade->setActive(true);
    start(hideLater());
}

void AdFadeManager::Hide() { setActiveIfAny(Fade, false); }

Routine AdFadeManager::hideLater() {
    // Real time, so the wait ends also while the time scale is 0.
    co_await realSeconds(SecondsToAutoDisable);
    Hide();
}

}  // namespace corvane
