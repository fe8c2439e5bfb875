#pragma once

#include "engine/scene/component.h"

// The parts of mineral gathering, which no mission uses at present.

namespace corvane {

class Text;

/// Counts and shows what has been gathered. It sits on the object named "GameController".
class InventoryController : public Component {
public:
    static void describe(Type<InventoryController>& type);

    float resourceMeter = 0;

private:
    void onUpdate() override;

    Ref<Text> resourceText;
};

/// A pickup worth a random amount.
class Minerals : public Component {
public:
    static void describe(Type<Minerals>& type);

    /// Adds the amount to the inventory, and destroys the pickup.
    void CollectMinerals();

    float MineralAmount = 0;

private:
    void onStart() override;

    float MaxMinerals = 500;
    float minMinerals = 10;
    Ref<Text> amountTxt;
    Ref<SceneObject> gamecontroller;
};

/// A deposit that darkens as it is mined, and loses its tag when it is spent.
class MineralCounter : public Component {
public:
    static void describe(Type<MineralCounter>& type);

    int mineralType = 0;
    int startCount = 0;
    int mineralCount = 0;

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace corvane
