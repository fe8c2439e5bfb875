#pragma once

#include "enemies/ai_handler.h"

namespace corvane {

/// Lets go of a target that is out of range, so that it looks for one that it can reach.
class PlantAI : public AIHandler {
public:
    static void describe(Type<PlantAI>& type);

private:
    void onUpdate() override;
};

/// Goes easy on a player who has yet to win a mission.
class GorillaAI : public AIHandler {
public:
    static void describe(Type<GorillaAI>& type);

private:
    void onStart() override;
};

/// Only animates: the escort objective steers the scientist, and decides what follows his death.
class ScientistAI : public AIHandler {
public:
    static void describe(Type<ScientistAI>& type);

    using AIHandler::kill;
    void findTarget() override {}
    void attackedBy(Ref<SceneObject> /*attacker*/) override {}
    void kill() override {}
};

class SpiderAI : public AIHandler {
public:
    static void describe(Type<SpiderAI>& type);
};

class SpiderShooterAI : public SpiderAI {
public:
    static void describe(Type<SpiderShooterAI>& type);
};

class YetiAI : public AIHandler {
public:
    static void describe(Type<YetiAI>& type);
};

}  // namespace corvane
