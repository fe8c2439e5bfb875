/*
 * Keeps a label in step with the coin or gem balance, isGems choosing which events and which
 * balance it uses. A change starts a count from the number now on the label to the current
 * balance, with particles and, for a gain, a shake. A refused purchase cuts the count short and
 * plays a red punch instead. Both effects move the same object, so each first stops the other's
 * tweens and works from one remembered resting place.
 */
#include "ui/menu/top_bar/currency_display_handler.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr TweenTiming kCountUp{.seconds = 1.7f, .ease = Ease::InOutSine, .delay = 1};
constexpr TweenTiming kCountDown{.seconds = 1, .ease = Ease::OutCubic};
// The shake waits as long as the count does, so that the two begin together.
constexpr TweenTiming kGainShake{.seconds = 1.2f, .delay = kCountUp.delay};
constexpr Vec3 kGainShakeScale{0, 0.5f, 0};
constexpr float kSparkleAfterSound = 0.2f;
constexpr int kSpentParticles = 5;

constexpr TweenTiming kRefusal{.seconds = 1, .delay = 0.1f};
constexpr Vec3 kRefusalScale{1.5f, 1.5f, 1};
constexpr Vec3 kRefusalDip{0, -48, 0};
constexpr TweenTiming kBackToWhite{.seconds = 0.2f, .delay = 0.7f};

}  // namespace

void CurrencyDisplayHandler::describe(Type<CurrencyDisplayHandler>& type) {
    DESCRIBE_FIELDS(type, CurrencyText, CurrencyGainedParticles, CurrencySpentParticles, isGems);
}

void CurrencyDisplayHandler::onEnable() {
    GameData& hub = *GameData::Instance();
    (isGems ? hub.GemsAmountChanged : hub.CoinsAmountChanged).add(this, &CurrencyDisplayHandler::onBalanceChanged);
    (isGems ? hub.NotEnoughGems : hub.NotEnoughCoins).add(this, &CurrencyDisplayHandler::onNotEnough);
    // Changes made while the display was disabled were not heard, so the balance is read afresh,
    // without a count.
    show(balance());
}

void CurrencyDisplayHandler::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    (isGems ? hub->GemsAmountChanged : hub->CoinsAmountChanged).removeOwnedBy(*this);
    (isGems ? hub->NotEnoughGems : hub->NotEnoughCoins).removeOwnedBy(*this);
}

int CurrencyDisplayHandler::balance() const {
    return isGems ? GameData::Instance()->getGems() : GameData::Instance()->getCoins();
}

void CurrencyDisplayHandler::show(int amount) {
    // Recorded at each step of a count, so a change in the middle carries on from the visible
    // number. With 120 on the label on the way from 100 to 150, a further gain of 30 counts from
    // 120 to 180.
    shownAmount = amount;
    CurrencyText->setText(std::to_string(amount));
}

// Only the sign of the change matters here, for choosing the effects and timing. The target is
// read from the balance.
void CurrencyDisplayHandler::onBalanceChanged(int change) {
    if (change == 0) return;
    if (change > 0) {
        // A sparkle still running would switch the emission off in the middle of the new one.
        sparkling.stop();
        sparkling = start(sparkle());
    } else {
        CurrencySpentParticles->emit(kSpentParticles);
    }
    tween(this).stop();
    // A stopped punch leaves the object wherever it was, so it is put back to rest before the
    // count starts.
    settle();
    // A float cannot hold a large balance exactly, so the count ends on the balance itself.
    tween(this)
        .value(static_cast<float>(shownAmount), static_cast<float>(balance()),
               {this, [this](float amount) { show(toInt(amount)); }})
        .timing(change > 0 ? kCountUp : kCountDown)
        .then({this, [this] { show(balance()); }});
    if (change < 0) return;
    tween(CurrencyText).stop();
    // Resets what an interrupted shake left behind, so that repeated gains do not build up a
    // distorted scale.
    CurrencyText->object().setLocalScale(Vec3::one());
    tween(CurrencyText).shakeScale(kGainShakeScale).timing(kGainShake);
}

// Particles flow for 1.2 seconds in all: 1 until the count and the sound begin, then 0.2 more.
Routine CurrencyDisplayHandler::sparkle() {
    CurrencyGainedParticles->emission = true;
    co_await seconds(kCountUp.delay);
    AudioManager::Instance()->playSound(SoundIds::SOUND_EXP_LOOP);
    co_await seconds(kSparkleAfterSound);
    CurrencyGainedParticles->emission = false;
}

void CurrencyDisplayHandler::onNotEnough() {
    const Vec2 restingAt = rememberStartPos();
    tween(CurrencyText).stop("Color");
    // The count is about to be stopped, and its final step with it, so the label is set to the
    // true balance here.
    show(balance());
    tween(this).stop();
    setFlatScale();
    // The return to rest takes 0.1 seconds, exactly the delay of the punches, so they start from
    // the resting place.
    tween(this).moveTo(Vec3::fromXY(restingAt)).anchored().seconds(kRefusal.delay);
    tween(this).punchScale(kRefusalScale).timing(kRefusal).named("PunchScale");
    tween(this).punchPosition(kRefusalDip).anchored().timing(kRefusal).named("PunchPos");
    CurrencyText->setColor(Color::red());
    // The text stays red for 0.7 seconds and is white again after 0.9.
    tween(CurrencyText).colorTo(Color::white()).timing(kBackToWhite).named("Color");
    AudioManager::Instance()->playSound(SoundIds::SOUND_NOT_ENOUGH_CURRENCY);
}

Vec2 CurrencyDisplayHandler::rememberStartPos() {
    // Taken at the first effect, before anything has moved the object, and never again, since a
    // later reading could fall in the middle of a punch.
    if (!startPos) startPos = find<UiRect>()->anchoredPosition();
    return *startPos;
}

void CurrencyDisplayHandler::setFlatScale() {
    const Vec3 scale = object().localScale();
    object().setLocalScale({1, 1, scale.z});
}

void CurrencyDisplayHandler::settle() {
    const Vec2 restingAt = rememberStartPos();
    setFlatScale();
    find<UiRect>()->setAnchoredPosition(restingAt);
    CurrencyText->setColor(Color::white());
}

void CurrencyUpdater::describe(Type<CurrencyUpdater>& type) { DESCRIBE_FIELDS(type, coinsText); }

void CurrencyUpdater::onUpdate() {
    const int coins = GameData::Instance()->getCoins();
    // shownCoins starts at -1, so the first update writes the label even for a balance of 0. After
    // that the text is set only when the number changes.
    if (std::exchange(shownCoins, coins) != coins) coinsText->setText(std::to_string(coins));
}

}  // namespace corvane
