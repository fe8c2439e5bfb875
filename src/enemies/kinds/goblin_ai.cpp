/*
 * Runs a goblin that flees and drops coins until it is killed or its time runs out. Each update
 * counts the time down and then lets findRoute() decide whether to start getDestination(), a
 * routine that looks for open floor over several frames and hands the result to the mover. Coins
 * come from a separate repeating call set up in onStart(). The two endings differ: escape() only
 * deactivates the object, while kill() records the kill and destroys it.
 */
#include "enemies/kinds/goblin_ai.h"

#include "combat/hero/character_traits.h"
#include "combat/movement/movement_handler.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "level/map/floor_probes.h"
#include "level/pickups/collectible_source.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kSecondsBetweenFleeChecks = 0.2f;
constexpr float kBlindFlightDistance = 1000;
constexpr int kDegreesBetweenBearings = 30;
constexpr int kFarthestRefuge = 100;
constexpr int kRefugeStep = 8;
constexpr float kRefugeRadius = 4;

std::optional<Vec3> farthestRefuge(Vec3 origin, Vec3 direction) {
    // Probes from far to near and takes the first floor found. The steps run 100, 92, 84 and so on
    // down to 4, so one bearing costs at most 13 probes and the goblin's own spot is never among
    // them.
    for (int reach = kFarthestRefuge; reach >= 0; reach -= kRefugeStep) {
        const Vec3 candidate = origin + direction * static_cast<float>(reach);
        if (findFloorAt(candidate, kRefugeRadius, Physics::kDefaultMask)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

void GoblinAI::describe(Type<GoblinAI>& type) {
    type.base<AIHandler>();
    DESCRIBE_FIELDS(type, timeToEscape, timerFill, showTimer, escapeEffect, maxCollectibleToDrop, delayToDrop,
                    dropRepeatRate, distance);
    DESCRIBE_STATE(type, _droppedCollectibles, _timeToEscapeLeft, _escaped, experience);
}

void GoblinAI::onStart() {
    AIHandler::onStart();
    _collectibleSource = find<CollectibleSource>();
    // Squared once here so that isHeroNear() can compare without a square root: a distance of 15
    // becomes 225.
    _minSqrDistance = square(static_cast<float>(distance));
    if (showTimer) timerFill->object().parent()->setActive(true);
    setTimeToEscapeLeft(timeToEscape);
    callRepeating(delayToDrop, dropRepeatRate, &GoblinAI::spawnCoin);
    _player = levelHero();
}

void GoblinAI::onUpdate() {
    AIHandler::onUpdate();
    if (!object().isActive()) return;
    if (timeToEscape > 0) {
        // Tested before this update's time is taken off, so the goblin leaves one update after the
        // count reaches zero.
        if (!_escaped && _timeToEscapeLeft <= 0) return escape();
        setTimeToEscapeLeft(_timeToEscapeLeft - Time::delta());
    }
    findRoute();
}

void GoblinAI::setTimeToEscapeLeft(float left) {
    _timeToEscapeLeft = left;
    // The test on timeToEscape also keeps a goblin without a time limit from dividing by zero.
    // With 15 of 60 seconds left the fill is 0.25.
    if (timerFill && timeToEscape > 0) timerFill->setFillAmount(left / timeToEscape);
}

bool GoblinAI::isHeroNear() const {
    return _player && distanceSquared(object().position(), _player->position()) < _minSqrDistance;
}

void GoblinAI::findRoute() {
    // lastMoveEnd is false while a search runs, which keeps a second one from starting over it.
    // The next check time is set whether or not the hero is near.
    if (!lastMoveEnd || Time::now() < _findDestinationNextTime) return;
    _findDestinationNextTime = Time::now() + kSecondsBetweenFleeChecks;
    if (isHeroNear()) start(getDestination());
}

// A hero who gives chase faces the goblin, so the first bearing leads straight away from him.
Routine GoblinAI::getDestination() {
    lastMoveEnd = false;
    const Vec3 blindFlight = object().position() + _player->forward() * kBlindFlightDistance;
    std::optional<Vec3> refuge;
    // Tries up to 12 bearings, 0 to 330 degrees, and waits a frame after each failure to spread
    // the probes out. The hero may vanish during such a wait, so _player is tested again on each
    // pass, and blindFlight is worked out before the first wait.
    for (int degrees = 0; degrees < 360 && !refuge && _player; degrees += kDegreesBetweenBearings) {
        const Vec3 bearing = Quat::angleAxis(static_cast<float>(degrees), Vec3::up()) * _player->forward();
        refuge = farthestRefuge(object().position(), bearing);
        if (!refuge) co_await endOfFrame();
    }
    _movementHandler->setTarget(refuge.value_or(blindFlight));
    lastMoveEnd = true;
}

void GoblinAI::findTarget() {
    if (isHeroNear()) return;
    lastMoveEnd = true;
    AIHandler::findTarget();
}

void GoblinAI::spawnCoin() {
    if (_droppedCollectibles > maxCollectibleToDrop) return;
    ++_droppedCollectibles;
    _collectibleSource->spawnOneCollectible(_player ? _player->parent() : nullptr, object().position() + Vec3::up());
}

void GoblinAI::escape() {
    // Stops the repeating coin call before the goblin is put away. The goblin status in GameData
    // is left as it was.
    cancelCall(&GoblinAI::spawnCoin);
    _escaped = true;
    if (escapeEffect) instantiate(escapeEffect, object().position());
    object().setActive(false);
}

void GoblinAI::kill() {
    kill(true, true);
    GameData::Instance()->setGoblinStatus("killed");
    GameData::Instance()->recordGoblinKill(experience);
    destroy(object());
}

}  // namespace corvane
