#pragma once

#include "objectives/circle_objective.h"

namespace corvane {

/// An objective that ends with a bomb. It counts as finished once that is planted, and reports when it goes off.
class BombObjective : public CircleObjective {
public:
    static void describe(Type<BombObjective>& type);

    bool IsFinished() const override { return _finishedConfirmed; }
    void DebugFinish() override;

protected:
    void onCreate() override;

    void showBar() const;
    /// The first living player character in the circle, or else the hero.
    Ref<SceneObject> findPlayerInTheCircle() const;
    /// Lays the bomb at the planter's feet and lights it. `explosion` is the resource path of the blast.
    void plantBomb(const SceneObject& planter, std::string explosion);
    /// Turns what was attacked into what is left of it.
    virtual void onBlownUp() = 0;
    /// The fill of the bar, which each kind names as its templates do.
    virtual const Ref<Image>& barFill() const = 0;

    /// The bar's frame.
    Ref<Image> progressBase;

private:
    Routine layBomb(Vec3 position);
    Routine delayedDestroyAnimation(std::string explosion);

    bool _finishedConfirmed = false;
};

}  // namespace corvane
