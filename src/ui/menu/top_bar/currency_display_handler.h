#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace corvane {

class ParticleSystem;
class Text;

/// The coin or gem balance of the top bar. It counts to each new balance, and shakes when a purchase falls short.
class CurrencyDisplayHandler : public Component {
public:
    static void describe(Type<CurrencyDisplayHandler>& type);

private:
    void onEnable() override;
    void onDisable() override;

    int balance() const;
    void show(int amount);
    void onBalanceChanged(int change);
    void onNotEnough();
    Routine sparkle();
    /// Back to rest at once: scale, place and the text's colour.
    void settle();
    Vec2 rememberStartPos();
    void setFlatScale();

    Ref<Text> CurrencyText;
    Ref<ParticleSystem> CurrencyGainedParticles, CurrencySpentParticles;
    bool isGems = false;

    int shownAmount = 0;
    RoutineHandle sparkling;
    /// Anchored, so that it holds when the window is resized.
    std::optional<Vec2> startPos;
};

/// A plain label that follows the coin balance.
class CurrencyUpdater : public Component {
public:
    static void describe(Type<CurrencyUpdater>& type);

private:
    void onUpdate() override;

    Ref<Text> coinsText;
    int shownCoins = -1;
};

}  // namespace corvane
