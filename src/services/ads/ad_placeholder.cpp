/*
 * Each frame turns the showpiece and moves the countdown on by unscaled time, until the end swaps
 * the two objects and raises playedToTheEnd once.
 */
#include "services/ads/ad_placeholder.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

constexpr float kDegreesPerSecond = 70;

}  // namespace

void AdPlaceholder::describe(Type<AdPlaceholder>& type) {
    DESCRIBE_FIELDS(type, seconds, progress, countdown, whilePlaying, whenOver, showpiece);
}

void AdPlaceholder::onUpdate() {
    showpiece->turnBy({0, kDegreesPerSecond * Time::unscaledDelta(), 0});
    if (elapsed >= seconds) return;

    elapsed += Time::unscaledDelta();
    progress->setFillAmount(elapsed / seconds);
    // Rounded up, so 3.8 seconds left reads 4, and 0 appears only when the time is over.
    countdown->setText(toText(static_cast<int>(std::ceil(seconds - elapsed))));
    if (elapsed < seconds) return;

    whilePlaying->setActive(false);
    whenOver->setActive(true);
    playedToTheEnd();
}

}  // namespace corvane
