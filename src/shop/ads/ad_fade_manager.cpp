#include "shop/ads/ad_fade_manager.h"

#include "engine/scene/describe.h"

namespace corvane {

void AdFadeManager::describe(Type<AdFadeManager>& type) { DESCRIBE_FIELDS(type, Fade, SecondsToAutoDisable); }

void AdFadeManager::Show() {
    if (!Fade) return;
    Fade->setActive(true);
    start(hideLater());
}

void AdFadeManager::Hide() {
    if (Fade) Fade->setActive(false);
}

Routine AdFadeManager::hideLater() {
    co_await realSeconds(SecondsToAutoDisable);
    Hide();
}

}  // namespace corvane
