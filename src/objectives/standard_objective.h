#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "objectives/objective_handler.h"

namespace corvane {

/// The answers that most kinds of objective share: a colour, experience by the player's level, and a place of its own
/// on the map with an arrow to it. A kind derives from this and from a component, and keeps its name key and its
/// experience in fields of its own, named as its templates name them.
class StandardObjective : public IObjectiveHandler {
public:
    static void describe(Type<StandardObjective>& type);

    std::string GetLocalizedName() const override;
    void SetActive() override;
    bool IsActive() const override { return _isActive; }
    bool IsTargetedByEnemies() const override { return false; }
    bool HasSpawnPosition() const override { return true; }
    Color GetColor() const override { return indicatorColor; }
    void SetColor(Color color) override { indicatorColor = color; }
    bool ShowIndicatorArrow() const override { return true; }
    int GetObjectiveExp() const override;

protected:
    enum class Payout { None, Coins };

    /// Tells the mission controller that the objective is done.
    void reportCompletion(Payout payout);
    /// Tells it that the objective can no longer be done, which ends the mission.
    void reportFailure();

    /// The designer's experience for it: a fixed part, and a further part by the player's level.
    virtual int fixedExperience() const = 0;
    virtual const Curve& experienceByLevel() const = 0;

private:
    Color indicatorColor;
    bool _isActive = false;
};

}  // namespace corvane
