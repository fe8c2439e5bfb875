/*
 * Chooses and runs a unit's actions from its own clone of the fight table. onStart prepares the
 * entries and starts selectActions, which looks about every 100 ms and begins an action when none
 * is current and the hero is active. currentBossAction links the parts: begin sets it, an action's
 * ActionEnded clears it, and while it is set nothing new begins. Death and freezing stop an action
 * from outside, which raises no event, so abortCurrentAction clears the pointer itself.
 */
#include "enemies/boss/boss_behaviour.h"

#include <fmt/format.h>

#include "combat/health/health_handler.h"
#include "combat/status/status_effect_handler.h"
#include "enemies/boss/action_conditions.h"
#include "enemies/boss/boss_action.h"
#include "enemies/boss/boss_fight_config.h"
#include "engine/core/random.h"
#include "engine/data/json.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "state/console_command_manager.h"
#include "state/debug.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

using Candidates = std::vector<const BossActionContainer*>;

// A weighted draw. With frequencies 1, 3 and 6 the total is 10; a draw of 3.5 passes the sum 1 and
// stops at 4, so index 1 is returned. If all weights are 0 the first candidate wins. The list must
// not be empty, as the result is used as an index.
std::size_t pickRandomActionIndex(const Candidates& candidates) {
    float total = 0;
    for (const BossActionContainer* candidate : candidates) total += candidate->Frequency;

    const float drawn = Random::range(0.0f, total);
    float sum = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        sum += candidates[i]->Frequency;
        if (sum >= drawn) return i;
    }
    return 0;
}

std::string displayText(const Asset& asset) { return fmt::format("{} ({})", asset.name(), asset.type().name); }

std::string fieldLines(const Asset& asset) {
    std::string lines;
    for (const FieldInfo& field : asset.type().fields) {
        if (field.isState) continue;
        lines += fmt::format("{}: {}\n", field.name, toJson(field.ops->write(field.in(instanceOf(asset)))));
    }
    return lines;
}

}  // namespace

void BossBehaviour::describe(Type<BossBehaviour>& type) {
    DESCRIBE_FIELDS(type, BossFightConfig);
    DESCRIBE_STATE(type, actionsStarted);
    DESCRIBE_METHODS(type, AnimationEvent);
}

void BossBehaviour::onStart() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "bossinfo", {this, &BossBehaviour::logActions},
        "Showing boss' actions info. Syntax: bossinfo [detailed]. If detailed argument is specified additional info "
        "about actions and conditions parameters is shown.");

    BossFightConfig = BossFightConfig ? cloneAsset(BossFightConfig) : makeAsset<corvane::BossFightConfig>();
    // Later code dereferences BossAction unchecked. Entries may go only now, before any pointer
    // into the table is kept.
    std::erase_if(BossFightConfig->ActionContainers, [](const auto& entry) { return !entry.BossAction; });
    for (BossActionContainer& entry : BossFightConfig->ActionContainers) {
        entry.Initialize(object());
        // The event does not tell which action ended, so the end of any entry clears the current
        // one. That holds only while one action runs at a time.
        entry.BossAction->ActionEnded.add(this, &BossBehaviour::clearCurrentAction);
    }

    healthHandler = find<HealthHandler>();
    // Stops the action at the death itself instead of at the next look. The entry stays current
    // until selectActions leaves its loop and aborts.
    healthHandler->addOnDeathCallback({this, &BossBehaviour::stopCurrentAction});
    start(selectActions());
}

// The actions' own routines run on the level controller and go on.
void BossBehaviour::onDisable() { stopRoutines(); }

Routine BossBehaviour::selectActions() {
    while (!healthHandler->isDead()) {
        const Ref<SceneObject> hero = LevelController::Instance()->player;
        // While frozen nothing new begins, but an action that is not interruptible runs on.
        if (isFrozen()) {
            if (currentBossAction && currentBossAction->BossAction->isInterruptible()) abortCurrentAction();
        } else if (!currentBossAction && hero && hero->isActive()) {
            if (const BossActionContainer* entry = chooseBossAction()) begin(*entry, *hero);
        }
        // Reached on every pass, so an action that ends inside its own start cannot keep the loop
        // spinning within one frame.
        co_await WaitUtils::General::WaitFor100Ms;
    }
    abortCurrentAction();
}

bool BossBehaviour::isFrozen() const {
    const Ref<StatusEffectHandler> status = find<StatusEffectHandler>();
    return status && status->isEffectActive(StatusEffectIds::STATUS_FROZEN);
}

const BossActionContainer* BossBehaviour::chooseBossAction() const {
    Candidates candidates;
    for (const BossActionContainer& entry : BossFightConfig->ActionContainers) {
        if (entry.AreAllConditionsMet(object())) candidates.push_back(&entry);
    }
    return candidates.empty() ? nullptr : candidates[pickRandomActionIndex(candidates)];
}

void BossBehaviour::begin(const BossActionContainer& entry, SceneObject& hero) {
    // Must come before StartAction: an action may end at once, and its event clears this pointer.
    // Assigned afterwards, it would name an action that is already over, and no other would begin.
    currentBossAction = &entry;
    ++actionsStarted;
    // One broken action must not leave the boss standing for the rest of the fight.
    if (!guarded([&] { entry.BossAction->StartAction(&object(), &hero); })) abortCurrentAction();
    // Uses the entry, not currentBossAction, which may be null again by now. The conditions are
    // told even of a start that failed.
    entry.NotifyConditions();
}

AssetRef<BossAction> BossBehaviour::runningAction() const {
    return currentBossAction ? currentBossAction->BossAction : nullptr;
}

void BossBehaviour::AnimationEvent(const std::string& name) {
    if (const AssetRef<BossAction> action = runningAction()) action->AnimationEvent(name);
}

void BossBehaviour::stopCurrentAction() {
    if (const AssetRef<BossAction> action = runningAction()) action->StopAction();
}

void BossBehaviour::abortCurrentAction() {
    // Goes first, because it finds the action through the pointer that the next call clears.
    stopCurrentAction();
    clearCurrentAction();
}

std::string BossBehaviour::getBossActionsDescription(std::string_view argument) const {
    std::string text = "===========BOSS INFO===========\n\n";
    for (const BossActionContainer& entry : BossFightConfig->ActionContainers) {
        text += fmt::format("Action name: {}\n", displayText(*entry.BossAction));
        // Only the exact word adds the fields; any other argument, or an empty one, gives names
        // and conditions alone.
        if (argument == "detailed") text += fieldLines(*entry.BossAction);
        for (std::size_t i = 0; i < entry.ActionConditions.size(); ++i) {
            text += fmt::format("Condition {0}: {1}\n", i, displayText(*entry.ActionConditions[i]));
        }
        text += "\n";
    }
    return text;
}

void BossBehaviour::logActions(const std::string& argument) const { Debug::Log(getBossActionsDescription(argument)); }

}  // namespace corvane
