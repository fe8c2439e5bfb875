#include "app/script/autoplay.h"

#include <algorithm>

#include "app/script/pointing.h"
#include "campaign/tutorials/in_game_tutorial.h"
#include "combat/attack/overheat_handler.h"
#include "combat/attack/shooting_handler.h"
#include "combat/health/health_handler.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "level/mission/mission.h"
#include "level/paths/pathfinder.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "objectives/objective_handler.h"
#include "skills/gear/skill_slot.h"
#include "state/game_data.h"
#include "ui/mission/ingame_action_panel.h"

namespace corvane {
namespace {

// Distances, in world units.
constexpr float kThreatRadius = 10;
constexpr float kComfortDistance = 5;
constexpr float kWaypointReach = 1.5f;
constexpr float kDirectApproach = 3;
constexpr float kLeastProgress = 0.4f;

/// How far into an objective's area, or into the gun's range of its target, the hero goes.
constexpr float kApproachShare = 0.6f;
constexpr float kFear = 2;
constexpr float kLeastUrge = 0.25f;
constexpr float kStopFiringHeat = 0.9f;
constexpr float kResumeFiringHeat = 0.5f;

// Seconds.
constexpr float kPathInterval = 0.7f;
constexpr float kStuckInterval = 0.6f;
constexpr float kGearInterval = 1;
/// Real seconds: what a player takes to read a lesson's line before pressing the button it shows.
constexpr float kLessonReading = 1.5f;

constexpr int kWholeMapIterations = 20'000;
/// As shares of the screen.
constexpr Vec2 kStickRest{0.16f, 0.26f};
constexpr float kStickReach = 0.1f;
/// The camera looks across the map's diagonal.
constexpr float kStickTurn = -45;

bool isLiveEnemy(const ObjectInfo& unit) {
    return unit.isOfType(HealthType::TYPE_HOSTILE) && !unit.healthHandler->isDead();
}

/// Near the edge of an objective's circle, a flight outwards is turned along the edge, since leaving undoes the work.
Vec3 keptInCircle(Vec3 escape, const IObjectiveHandler& objective, Vec3 position) {
    const float range = objective.GetCaptureRange();
    const Vec3 offset = (position - objective.GetCapturePosition()).flat();
    const bool isNearEdge = offset.length() > range * kApproachShare && offset.length() < range + kComfortDistance;
    if (range <= kDirectApproach || !isNearEdge || dot(escape, offset) <= 0) return escape;
    const Vec3 along = cross(Vec3::up(), offset.normalized());
    return along * (sign(dot(escape, along)) * escape.length());
}

}  // namespace

void Autoplay::Finger::touch(Vec2 pixel) {
    isDown() ? InputFeed::fingerMove(id, pixel) : InputFeed::fingerDown(id, pixel);
    position = pixel;
}

void Autoplay::Finger::lift() {
    if (isDown()) InputFeed::fingerUp(id, *std::exchange(position, std::nullopt));
}

void Autoplay::setMode(Mode newMode) {
    mode = newMode;
    rest();
}

void Autoplay::rest() {
    for (Finger* finger : {&stickFinger, &attackFinger, &gearFinger}) finger->lift();
    path.clear();
    nextPathTime = 0;
}

void Autoplay::think() {
    const Ref<LevelController> level = mode == Mode::Off ? nullptr : LevelController::Instance();
    if (!level || !level->gameRunning || !level->player->isActive()) return rest();
    const SceneObject& hero = *level->player;
    // A finger that stayed down while the controls were hidden would not be noticed when they come back.
    if (hero.find<HealthHandler>()->isDead() || !findAny<IngameActionPanel>()) return rest();
    if (followLesson()) return;

    const Threats threats = senseThreats(hero.position());
    const Ref<IObjectiveHandler> objective = chooseObjective();
    const Vec3 way = objective ? wayTowards(*objective, hero) : Vec3();
    const Vec3 escape = objective ? keptInCircle(threats.escape, *objective, hero.position()) : threats.escape;
    steer(freedIfStuck(hero.position(), way + escape * kFear));
    shoot(*hero.find<ShootingHandler>());
    useGear(threats);
}

/// A lesson stops the game until the button that its hand shows is pressed. Whatever else is held is let go, so that
/// only that press counts.
bool Autoplay::followLesson() {
    const Ref<InGameTutorial> lesson = findAny<InGameTutorial>();
    const Ref<SceneObject> button = lesson ? lesson->getAwaitedButton() : nullptr;
    if (!button) {
        lessonSince.reset();
        return false;
    }
    if (!lessonSince) {
        lessonSince = Time::realNow();
        rest();
    }
    if (gearFinger.isDown()) {
        gearFinger.lift();
    } else if (Time::realNow() >= *lessonSince + kLessonReading) {
        if (const Aim aim = aimAt(button->path()); aim.obstacle.empty()) gearFinger.touch(aim.pixel);
    }
    return true;
}

Ref<IObjectiveHandler> Autoplay::chooseObjective() const {
    const AssetRef<Mission> mission = GameData::Instance()->GetCurrentMission();
    if (!mission) return {};
    const auto firstRunning = [&](bool isOptional) -> Ref<IObjectiveHandler> {
        for (const Objective& objective : mission->Objectives) {
            const Ref<IObjectiveHandler> handler = objective.Handler;
            if (objective.IsOptional != isOptional || !handler || !objective.ObjectiveObject->isActive()) continue;
            if (handler->IsActive() && !handler->IsFinished()) return handler;
        }
        return {};
    };
    const Ref<IObjectiveHandler> optional = mode == Mode::AllObjectives ? firstRunning(true) : nullptr;
    return optional ? optional : firstRunning(false);
}

Autoplay::Threats Autoplay::senseThreats(Vec3 position) {
    Threats threats;
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(position, kThreatRadius)) {
        if (!isLiveEnemy(unit)) continue;
        ++threats.count;
        if (!unit.attackHandler) continue;
        const Vec3 away = (position - unit.obj->position()).flat();
        threats.escape += away.normalized() * clamp01(1 - (away.length() - unit.colliderRadius) / kComfortDistance);
    }
    threats.escape = clampLength(threats.escape, 1);
    return threats;
}

Vec3 Autoplay::wayTowards(const IObjectiveHandler& objective, const SceneObject& hero) {
    // A kill count has no place. The waves come to the hero, and running away from them only loses them.
    if (objective.GetCaptureRange() <= 0) return {};

    const Vec3 goal = objective.GetCapturePosition().flat();
    const float gap = distance(hero.position().flat(), goal);
    const auto isAtGoal = [&](const ObjectInfo& unit) {
        return isLiveEnemy(unit) && unit.obj->position().flat() == goal;
    };

    // An enemy that is itself the objective is shot from a distance, if there is anything to shoot from there.
    const ShootingHandler& gun = *hero.find<ShootingHandler>();
    if (std::ranges::any_of(LevelInfo::Instance()->getObjectsInArea(goal, 0), isAtGoal)) {
        if (gap < gun.getRange() * kApproachShare && gun.getClosestTarget()) return {};
    } else if (objective.GetCaptureRange() > kDirectApproach && gap < objective.GetCaptureRange() * kApproachShare) {
        return {};
    }
    return followPath(hero.position().flat(), goal);
}

Vec3 Autoplay::followPath(Vec3 position, Vec3 goal) {
    if (distance(position, goal) < kDirectApproach) return (goal - position).normalized();
    if (Time::now() >= nextPathTime) {
        nextPathTime = Time::now() + kPathInterval;
        path = Pathfinder::Instance()->findPath(position, goal, kWholeMapIterations).value_or(Pathfinder::Path());
    }
    while (!path.empty() && distance(position, path.front()) < kWaypointReach) path.erase(path.begin());
    return ((path.empty() ? goal : path.front()) - position).normalized();
}

Vec3 Autoplay::freedIfStuck(Vec3 position, Vec3 direction) {
    if (Time::now() >= nextStuckCheckTime) {
        nextStuckCheckTime = Time::now() + kStuckInterval;
        const bool isStuck = stickFinger.isDown() && distance(position, lastCheckedPosition) < kLeastProgress;
        sidestep = isStuck ? Vec3::fromXZ(random.onUnitCircle()) : Vec3();
        lastCheckedPosition = position;
    }
    return sidestep == Vec3() ? direction : sidestep;
}

void Autoplay::steer(Vec3 direction) {
    if (direction.length() < kLeastUrge) return stickFinger.lift();
    const Vec2 centre = Screen::size() * kStickRest;
    const Vec2 pull = (Quat::angleAxis(kStickTurn, Vec3::up()) * direction.normalized()).xz();
    // The stick comes to where the finger lands, so it is pulled from the next frame on.
    stickFinger.touch(stickFinger.isDown() ? centre + pull * (kStickReach * Screen::size().y) : centre);
}

void Autoplay::shoot(const ShootingHandler& gun) {
    const float heat = gun._overheatHandler ? gun._overheatHandler->heatShare() : 0;
    isLettingGunCool = heat > (isLettingGunCool ? kResumeFiringHeat : kStopFiringHeat);
    if (isLettingGunCool || !gun.getClosestTarget()) return attackFinger.lift();
    if (attackFinger.isDown()) return;
    if (const Aim button = aimAt("AttackButton"); button.obstacle.empty()) attackFinger.touch(button.pixel);
}

void Autoplay::useGear(const Threats& threats) {
    if (gearFinger.isDown()) return gearFinger.lift();
    const std::vector<Ref<SkillSlot>>& slots = LevelController::Instance()->getSlots();
    if (threats.count == 0 || slots.empty() || Time::now() < nextGearTime) return;

    nextGearTime = Time::now() + kGearInterval;
    const SceneObject& slot = slots[nextSlot++ % slots.size()]->object();
    if (const Aim button = aimAt(slot.path()); button.obstacle.empty()) gearFinger.touch(button.pixel);
}

}  // namespace corvane
