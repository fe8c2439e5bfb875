/*
 * Declares a counter with the shared display logic and two concrete counters, for gems and for
 * usable revives. A new one overrides just the amount and the event.
 */
#pragma once

#include "engine/core/event.h"
#include "level/pickups/currency_gameplay_handler.h"

namespace corvane {

class GameData;
class ParticleSystem;

/// A counter that follows one of the profile's balances, and rolls down when some of it is spent.
class BalanceGameplayHandler : public CurrencyGameplayHandler {
public:
    static void describe(Type<BalanceGameplayHandler>& type);

    virtual int profileCurrencyAmount() const = 0;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    // Must be the event of the same balance that `profileCurrencyAmount` reads, as the handler
    // rereads that amount whenever the event fires.
    virtual Event<int>& balanceChanged(GameData& hub) const = 0;

    // A negative `change` means spending and starts the roll.
    void onBalanceChanged(int change);
    void updateCurrencyAnimation(float amount);

    Ref<ParticleSystem> CurrencySpentParticles;
    // The number a roll starts from, updated while it runs.
    int currentDisplayedCurrencyAmount = 0;
};

class GemsGameplayHandler : public BalanceGameplayHandler {
public:
    int profileCurrencyAmount() const override;

private:
    Event<int>& balanceChanged(GameData& hub) const override;
};

class UsableRevivesGameplayHandler : public BalanceGameplayHandler {
public:
    int profileCurrencyAmount() const override;

private:
    Event<int>& balanceChanged(GameData& hub) const override;
};

}  // namespace corvane
