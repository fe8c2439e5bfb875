#pragma once

#include <string_view>

#include "level/stars/star_condition_script.h"

namespace corvane {

class HealthHandler;

/// The base of the stars that watch the fighting: the hero's health, and a boss whose death is their moment of
/// judgement.
class CombatStarCondition : public StarConditionScript {
public:
    void init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) override;

protected:
    /// Called once, at the death of the boss that `bindBoss` found.
    virtual void bossDefeated() = 0;
    /// Looks for the boss, unless it has been found already.
    void bindBoss();
    /// Waits for the boss's death on a boss mission, and for the pod to leave on any other.
    void awaitEnd();

    /// A share of full health.
    float heroHealth() const;
    /// How much of the way from `least` up to full health the hero has left.
    float healthMarginAbove(float least) const;

    /// What does not parse is 0.
    static float parseParameter(std::string_view text);
    static std::string describeWith(std::string_view textKey, std::string_view value);

    Ref<HealthHandler> _healthHandler;
    Ref<HealthHandler> _bossHealthHandler;
    /// The game time from which the hero's health counts.
    float _checkConditionStartTime = 0;

private:
    void onBossDeath();

    bool _isBossLevel = false;
};

}  // namespace corvane
