#pragma once

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"

// Components for the scenes that are kept with the tests, which have no game in them to react or to roll dice.

namespace corvane {

/// Counts what enters its trigger, and tells content.
class TriggerCounter : public Component {
public:
    static void describe(Type<TriggerCounter>& type);

private:
    void onTriggerEnter(Collider& other) override;

    BoundEvent<> entered;
    int count = 0;
};

/// Starts at a random place near its own, drawn from the global generator.
class RandomStart : public Component {
public:
    static void describe(Type<RandomStart>& type);

private:
    void onStart() override;

    float radius = 1;
};

}  // namespace corvane
