/*
 * Shows one of the profile's balances and follows its change event while enabled. The derived
 * classes only say which amount and which event to use. A gain is shown at once, while a loss also
 * emits particles and rolls the number down with a tween.
 */
#include "level/pickups/balance_gameplay_handlers.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr int kSpentParticles = 5;
constexpr TweenTiming kRollDown{.seconds = 1, .ease = Ease::OutCubic};

}  // namespace

void BalanceGameplayHandler::describe(Type<BalanceGameplayHandler>& type) {
    type.base<CurrencyGameplayHandler>();
    DESCRIBE_FIELDS(type, CurrencySpentParticles);
}

void BalanceGameplayHandler::onEnable() {
    balanceChanged(*GameData::Instance()).add(this, &BalanceGameplayHandler::onBalanceChanged);
}

void BalanceGameplayHandler::onDisable() {
    // The hub may already be gone when this is disabled, and then there is nothing to unsubscribe
    // from.
    if (const Ref<GameData> hub = GameData::Instance()) balanceChanged(*hub).removeOwnedBy(*this);
}

void BalanceGameplayHandler::onStart() {
    Init();
    currentDisplayedCurrencyAmount = profileCurrencyAmount();
    showCount(currentDisplayedCurrencyAmount);
}

void BalanceGameplayHandler::onBalanceChanged(int change) {
    const int balance = profileCurrencyAmount();
    showCount(balance);
    if (change >= 0) return;

    CurrencySpentParticles->emit(kSpentParticles);
    // Ends a roll that is still running, so that two do not write the number at once. A roll from
    // 50 to 30 stopped at 40 by spending 5 more goes on from 40 to 25.
    tween(this).stop();
    tween(this)
        .value(static_cast<float>(currentDisplayedCurrencyAmount), static_cast<float>(balance),
               {this, &BalanceGameplayHandler::updateCurrencyAnimation})
        .timing(kRollDown);
}

void BalanceGameplayHandler::updateCurrencyAnimation(float amount) {
    // Stores each step, which lets an interrupted roll continue from the number on screen.
    currentDisplayedCurrencyAmount = toInt(amount);
    showCount(currentDisplayedCurrencyAmount);
}

int GemsGameplayHandler::profileCurrencyAmount() const { return GameData::Instance()->getGems(); }

Event<int>& GemsGameplayHandler::balanceChanged(GameData& hub) const { return hub.GemsAmountChanged; }

int UsableRevivesGameplayHandler::profileCurrencyAmount() const { return GameData::Instance()->getUsableRevives(); }

Event<int>& UsableRevivesGameplayHandler::balanceChanged(GameData& hub) const { return hub.RevivesAmountChanged; }

}  // namespace corvane
