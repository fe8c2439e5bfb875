#include "campaign/story/cinema_stripes.h"

#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

/// Where a stripe stands while open, above or below the frame, and how far it comes in.
constexpr float kOpenOffset = 45;
constexpr float kTravel = 90;

}  // namespace

void CinemaStripes::describe(Type<CinemaStripes>& type) {
    DESCRIBE_FIELDS(type, TopStripe, BottonStripe);
    DESCRIBE_STATE(type, animation, animTarget);
    DESCRIBE_METHODS(type, Close, Open);
}

void CinemaStripes::onUpdate() {
    const float step = Time::unscaledDelta();
    if (animTarget && animation < 1) animation += step;
    if (!animTarget && animation > 0) animation -= step;
    animation = clamp01(animation);
    TopStripe->setAnchoredPosition({0, kOpenOffset - kTravel * animation});
    BottonStripe->setAnchoredPosition({0, -kOpenOffset + kTravel * animation});
}

}  // namespace corvane
