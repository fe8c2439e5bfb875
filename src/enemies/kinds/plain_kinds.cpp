/*
 * Holds the kinds that need little or nothing beyond the common enemy behaviour. Two of them add a
 * step after the base class has done its own: the plant may drop its target after each update, and
 * the gorilla may slow down once at the start.
 */
#include "enemies/kinds/plain_kinds.h"

#include "combat/attack/attack_handler.h"
#include "combat/movement/movement_handler.h"
#include "engine/scene/describe.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kFirstMissionGorillaSpeed = 3;

}  // namespace

void PlantAI::describe(Type<PlantAI>& type) { type.base<AIHandler>(); }
void GorillaAI::describe(Type<GorillaAI>& type) { type.base<AIHandler>(); }
void ScientistAI::describe(Type<ScientistAI>& type) { type.base<AIHandler>(); }
void SpiderAI::describe(Type<SpiderAI>& type) { type.base<AIHandler>(); }
void SpiderShooterAI::describe(Type<SpiderShooterAI>& type) { type.base<SpiderAI>(); }
void YetiAI::describe(Type<YetiAI>& type) { type.base<AIHandler>(); }

void PlantAI::onUpdate() {
    AIHandler::onUpdate();
    if (_attackHandler->getTarget() && !_attackHandler->isInAttackRange()) _attackHandler->setTarget(nullptr);
}

void GorillaAI::onStart() {
    AIHandler::onStart();
    // With any other value the gorilla keeps the speed it was set up with.
    if (GameData::Instance()->getHighestCompletedLevel() != -1) return;
    _movementHandler->speed = kFirstMissionGorillaSpeed;
    // Its run clip has already been given its speed, and keeps it.
    runAnimationSpeed = 1;
}

}  // namespace corvane
