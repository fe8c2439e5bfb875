/*
 * Slides a HUD counter between a parked and a shown place, both worked out by `Init`. Until that
 * has run the slides do nothing, so a derived class has to call it first. Showing does not hide
 * the counter again by itself; the derived class starts the timed wait for that. The shake for a
 * lack of currency moves only the number, so it does not disturb a slide.
 */
#include "level/pickups/currency_gameplay_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

/// Above the top edge, in heights of the panel.
constexpr float kParked = 0.55f;
constexpr float kShown = -0.5f;

constexpr TweenTiming kSlide{.seconds = 0.5f, .ease = Ease::OutSine, .delay = 0.01f};
constexpr TweenTiming kShake{.seconds = 1, .delay = 0.1f};
constexpr TweenTiming kBackToWhite{.seconds = 0.2f, .delay = 0.7f};
constexpr Vec3 kShakeScale{1.3f, 1.3f, 1};
constexpr Vec3 kShakeOffset{0, -1, 1};
constexpr Color kLackColor{1, 0, 0, 1};

}  // namespace

void CurrencyGameplayHandler::describe(Type<CurrencyGameplayHandler>& type) {
    DESCRIBE_FIELDS(type, _tweenDelay, counter, countText);
    DESCRIBE_METHODS(type, ShowCurrencyCounter, HideCounter, ShowLackOfCurrency);
}

// A panel 100 high is parked at 55, its lower edge 5 above the top edge, and shown at -50, its
// upper edge level with it.
void CurrencyGameplayHandler::Init() {
    const UiRect& panel = counter->uiRect();
    const float x = panel.anchoredPosition().x;
    const float height = panel.height();
    counter->uiRect().setAnchoredPosition({x, height * kParked});
    _currencyHideArgs = Vec2{x, height * kParked};
    _currencyShowArgs = Vec2{x, height * kShown};
}

Vec3 CurrencyGameplayHandler::slideStillToCome() const {
    if (!_currencyShowArgs) return {};
    const SceneObject& panel = counter->object();
    const float drop = _currencyShowArgs->y - counter->uiRect().anchoredPosition().y;
    // Going through the parent turns the distance into world units, whatever the scale of the
    // canvas.
    return panel.parent()->toWorld(panel.localPosition() + Vec3::up() * drop) - panel.position();
}

void CurrencyGameplayHandler::slideTo(Vec2 place) {
    tween(counter).moveTo({place.x, place.y, 0}).anchored().timing(kSlide);
}

void CurrencyGameplayHandler::ShowCurrencyCounter() {
    // A slide-out still under way would pull against the slide-in.
    tween(counter).stop();
    if (_currencyShowArgs) slideTo(*_currencyShowArgs);
}

void CurrencyGameplayHandler::HideCounter() {
    if (counter && _currencyHideArgs) slideTo(*_currencyHideArgs);
}

Routine CurrencyGameplayHandler::hideAfterAWhile() {
    co_await WaitUtils::Realtime::WaitFor3000Ms;
    HideCounter();
}

void CurrencyGameplayHandler::showCount(int count) { countText->setText(std::to_string(count)); }

void CurrencyGameplayHandler::ShowLackOfCurrency() {
    SceneObject& number = countText->object();
    if (startPos == Vec3()) startPos = number.position();
    if (startScale == Vec3()) startScale = number.localScale();
    // A call during a shake is dropped, sound included, so punches do not pile up.
    if (tween(countText).isRunning()) return;

    number.setLocalScale(startScale);
    number.setPosition(startPos);
    tween(countText).punchScale(kShakeScale).timing(kShake);
    tween(countText).punchPosition(kShakeOffset).timing(kShake);
    countText->setColor(kLackColor);
    // The red holds for 0.7 seconds and is gone at 0.9, before the shake ends at 1.1.
    tween(countText).colorTo(Color()).timing(kBackToWhite);
    playSound(SoundIds::SOUND_NOT_ENOUGH_CURRENCY);
}

}  // namespace corvane
