/*
 * Runs a pickup from its drop to its collection: it spins, waits a moment, looks for a collector
 * within reach, flies to it and books its amount in `GameData`. Enabled pickups keep themselves in
 * a list in the run state, which the static methods search. A collector is set either by the
 * pickup's own search or from outside by `CollectCollectiblesCloseToObject`, and either way
 * `onUpdate` does the flying.
 */
#include "level/pickups/collectible_handler.h"

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "level/session/level_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"
#include "ui/motion/text_float_fade.h"

namespace corvane {
namespace {

/// Lets the player see a drop burst out before it is drawn in.
constexpr float kSecondsBeforeAttraction = 1;
constexpr float kSpinDegreesPerSecond = 180;
constexpr float kCollectMargin = 1;
constexpr Color kGemTextColor{0.08f, 0.82f, 0.18f, 1};
constexpr Color kCoinTextColor{1, 0.93f, 0, 1};

struct Attraction {
    float distance = 3;
};

struct EnabledPickups {
    std::vector<Ref<CollectibleHandler>> collectibles;
};

}  // namespace

void CollectibleHandler::describe(Type<CollectibleHandler>& type) {
    DESCRIBE_FIELDS(type, pickupSoundId, coinSource, currencyType, currencyAmount, DestroyInstedOfDisabling);
}

// Gives a writable reference to the one value that all pickups share, so a change takes effect on
// every one of them at its next check.
float& CollectibleHandler::ATTRACT_DISTANCE() { return runState<Attraction>().distance; }

const std::vector<Ref<CollectibleHandler>>& CollectibleHandler::getCollectibles() {
    return runState<EnabledPickups>().collectibles;
}

Ref<CollectibleHandler> CollectibleHandler::GetCollectibleCloseToLocation(Vec3 position, float maxDistance) {
    Ref<CollectibleHandler> nearest;
    for (const Ref<CollectibleHandler>& pickup : getCollectibles()) {
        const float gap = distance(pickup->object().position(), position);
        if (gap >= maxDistance) continue;
        nearest = pickup;
        // Narrowing the limit to the best gap so far leaves the nearest pickup at the end. One
        // exactly at the limit does not count, and with none in range the result is empty.
        maxDistance = gap;
    }
    return nearest;
}

// The result tells whether any pickup was still free when the call began, even one out of reach or
// one that this call has just attracted. The waiting time after a drop is not checked here.
bool CollectibleHandler::CollectCollectiblesCloseToObject(const SceneObject& target) {
    bool isAnyFree = false;
    for (const Ref<CollectibleHandler>& pickup : getCollectibles()) {
        if (pickup->IsCurrentlyAttracted()) continue;
        isAnyFree = true;
        if (pickup->isWithinReachOf(target)) pickup->SetAttractedCollider(target.find<Collider>());
    }
    return isAnyFree;
}

void CollectibleHandler::onEnable() { runState<EnabledPickups>().collectibles.emplace_back(this); }

void CollectibleHandler::onDisable() {
    std::erase(runState<EnabledPickups>().collectibles, Ref<CollectibleHandler>(this));
}

void CollectibleHandler::onStart() {
    settle();
    const Ref<CapsuleCollider> capsule = find<CapsuleCollider>();
    // A capsule of radius 0.5 at scale 2 gives 1 plus the margin, so 2. Without a capsule only the
    // margin counts.
    _collectDistance = (capsule ? capsule->radius() * object().localScale().x : 0) + kCollectMargin;
    // Read once at the start, so equipping the skill later does not affect pickups that have
    // already started.
    _isRobotSkillUnlockedAndEquipped = skillCatalogue().RobotSkillStandard->IsUnlockedAndClassEquipped();
}

// Prepares a disabled pickup for another use. Without clearing the collider it would go on flying
// to its former collector and skip the wait.
void CollectibleHandler::reset() {
    _attractedCollider = nullptr;
    settle();
}

void CollectibleHandler::settle() {
    _activeAttractTime = Time::now() + kSecondsBeforeAttraction;
    object().setEulerAngles({0, Random::range(0.0f, 360.0f), 0});
}

void CollectibleHandler::onUpdate() {
    object().turnAbout(Vec3::up(), kSpinDegreesPerSecond * Time::delta());
    if (!_attractedCollider && Time::now() > _activeAttractTime) lookForCollector();
    // Checked separately and not as an else, so that the flight begins in the same frame in which
    // a collector is found.
    if (_attractedCollider) flyToCollector();
}

void CollectibleHandler::lookForCollector() {
    const Ref<LevelController> level = LevelController::Instance();
    if (!level) return;
    for (const Ref<SceneObject>& player : level->getPlayers()) {
        if (tryCollector(player)) return;
    }
    // Reached only when no player was in range, so players come before the robot.
    if (_isRobotSkillUnlockedAndEquipped) tryCollector(level->PlayerRobot);
}

// Succeeds only if the candidate has a collider. One in reach without it leaves the pickup free,
// and the next candidate gets its turn.
bool CollectibleHandler::tryCollector(Ref<SceneObject> candidate) {
    if (candidate && isWithinReachOf(*candidate)) _attractedCollider = candidate->find<Collider>();
    return IsCurrentlyAttracted();
}

bool CollectibleHandler::isWithinReachOf(const SceneObject& collector) const {
    const Vec3 gap = (collector.position() - object().position()).flat();
    // Compares squares to save the root, and ignores height. With a reach of 3, a gap of 2 along
    // both ground axes gives 8, which is below 9, whatever the difference in height.
    return dot(gap, gap) < square(ATTRACT_DISTANCE());
}

void CollectibleHandler::flyToCollector() {
    // Worked out anew each frame, so the pickup follows a collector that moves.
    const Vec3 heading = (_attractedCollider->bounds().center - object().position()).normalized();
    object().moveBy(heading * (Time::delta() * MOVE_SPEED));
    if (distance(object().position(), _attractedCollider->object().position()) < _collectDistance) collect();
}

void CollectibleHandler::collect() {
    GameData::Instance()->recordCollectible(currencyType, currencyAmount, coinSource);
    if (pickupSoundId != SoundIds::SOUND_NONE) playSound(pickupSoundId);
    // Has to run before the object is destroyed or disabled, since the label is placed by its
    // position.
    showAmount();
    if (DestroyInstedOfDisabling) {
        destroy(object());
    } else {
        object().setActive(false);
    }
}

void CollectibleHandler::showAmount() const {
    const Ref<SceneObject> label = PoolConfig::getFromPool(PoolIds::POOLED_CANVAS_FLOATER_TEXT);
    // Without a free label only the text is missing, as the amount has already been booked.
    if (!label) return;
    label->setPosition(object().position() + Vec3::up());

    const bool isGem = currencyType == GameCurrency::GEMS;
    TextFloatFade& floater = *label->findInChildren<TextFloatFade>();
    floater.Animate();
    floater.text->setText(Localizer::text(isGem ? "GEMS" : "COINS_DROP") + " +" + std::to_string(currencyAmount));
    floater.text->setColor(isGem ? kGemTextColor : kCoinTextColor);
}

}  // namespace corvane
