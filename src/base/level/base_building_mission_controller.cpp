/*
 * Turns a base attack into a mission made at run time and shows its progress. StartBaseMission
 * builds the mission, hands it to GameData, places its objectives, starts them through
 * updateMissionsStatus and then has the tracker rebuild its list. A completed objective comes back
 * through ObjectiveCompleted, which returns its colour to the pool and runs the status update
 * again. The controller and the tracker meet in two places: the current mission held by GameData
 * and the ObjectivesStatusChanged event.
 */
#include "base/level/base_building_mission_controller.h"

#include <string>

#include "engine/core/lists.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "level/mission/mission.h"
#include "level/session/level_controller.h"
#include "level/session/player_beacon.h"
#include "objectives/hud/objective_display.h"
#include "objectives/kinds/objective_kill_count.h"
#include "objectives/objective_handler.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kKillCountTemplate = "Prefabs/Objectives/ObjectiveBaseKillCount";

}  // namespace

void BaseBuildingMissionController::describe(Type<BaseBuildingMissionController>& type) {
    type.base<MissionController>();
    DESCRIBE_STATE(type, MissionCount);
    DESCRIBE_METHODS(type, EndBaseMission);
}

Ref<BaseBuildingMissionController> BaseBuildingMissionController::Instance() {
    if (!_instance) _instance = findAny<BaseBuildingMissionController>();
    return _instance;
}

void BaseBuildingMissionController::onStart() { setActiveIfAny(ObjectivesTracker, false); }

AssetRef<Mission> BaseBuildingMissionController::CreateMission(int NumberOfEnemiesToKill) {
    // The counter goes up before the name is built, so the first mission gets number 1 and no two
    // missions of this controller share a name.
    ++MissionCount;
    AssetRef<Mission> mission = makeAsset<Mission>("Base Mission Custom " + std::to_string(MissionCount));
    mission->mapSize = GameData::Instance()->getSessionMapSize();
    const Ref<SceneObject> instance = instantiate(loadTemplate(kKillCountTemplate), &object());
    Objective& entry = mission->Objectives.emplace_back();
    // Both fields hold the one live instance, so moving ObjectiveObject later moves the very
    // object whose handler is kept below.
    entry.MainTemplate = entry.ObjectiveObject = instance;
    entry.IsOptional = false;
    entry.Handler = instance->findInChildren<IObjectiveHandler>(Search::InactiveToo);
    if (const Ref<ObjectiveBaseKillCount> kills =
            instance->findInChildren<ObjectiveBaseKillCount>(Search::InactiveToo)) {
        // The count is set before the reset, so Reset runs with the new number in place.
        kills->setKillCount(NumberOfEnemiesToKill);
        kills->Reset();
    }
    return mission;
}

void BaseBuildingMissionController::StartBaseMission(int NumberOfEnemiesToKill) {
    _currentMission = CreateMission(NumberOfEnemiesToKill);
    // The tracker's Restart reads the mission back from GameData, so it has to be registered
    // before the list is rebuilt.
    GameData::Instance()->SetCustomMission(_currentMission);
    // The pool is refilled for each attack. updateMissionsStatus takes colours out of it, and an
    // attack that stopped before its objective was completed would leave its colour missing.
    availableObjectiveColors = MandatoryObjectivesColors;
    const Ref<LevelController> level = LevelController::Instance();
    for (const Objective& objective : objectives()) {
        if (!objective.Handler) continue;
        // An objective that asks for a spawn position gets one from the level; another stands at
        // the beacon's x and z, with y set to 0.
        objective.ObjectiveObject->setPosition(objective.Handler->HasSpawnPosition()
                                                   ? level->FindSpawnPosition(SpawnType::SPAWN_OBJECTIVE)
                                                   : level->playerBeacon->object().position().withY(0));
    }
    // Placement comes first, so that a handler is activated with its object already standing in
    // the right spot.
    updateMissionsStatus();
    if (ObjectivesTracker) {
        if (const Ref<BaseBuildingObjectivesTracker> tracker = ObjectivesTracker->find<BaseBuildingObjectivesTracker>())
            tracker->Restart();
        ObjectivesTracker->setActive(true);
    }
}

void BaseBuildingMissionController::EndBaseMission() { setActiveIfAny(ObjectivesTracker, false); }

void BaseBuildingMissionController::updateMissionsStatus() {
    for (Objective& objective : objectives()) {
        // An objective starts once: later calls pass over active and finished ones, and one with
        // parents waits until its parent list is empty.
        if (!objective.Handler || objective.Handler->IsFinished() || objective.Handler->IsActive() ||
            !objective.ParentObjectives.empty())
            continue;
        const Color color = getObjectiveColor();
        // The colour leaves the pool so that the next objective started in this loop draws a
        // different one. ObjectiveCompleted puts it back.
        std::erase(availableObjectiveColors, color);
        objective.Handler->SetColor(color);
        objective.Handler->SetActive();
        // Optional objectives are started like the others but send no start event.
        if (objective.IsOptional) continue;
        AnalyticsEventBuilder payload;
        payload.AddParam("objName", objective.Handler->GetName())
            .AddParam("missionId", GameData::Instance()->getTotalMissionNo());
        AnalyticsManager::SendEvent("mission_objMainStart", payload);
    }
    if (AreAllMandatoryObjectivesCompleted()) GameData::Instance()->resetSessionKillCount();
    if (IsGetObjectivesStatusChangedNotNull()) OnObjectivesStatusChanged();
}

void BaseBuildingMissionController::ObjectiveCompleted(IObjectiveHandler& objectiveHandler, bool withCoins) {
    const int index = getObjectiveSettingsIndex(objectiveHandler);
    // A handler that is not among the current objectives has a negative index and is ignored.
    if (index < 0) return;
    const Color color = objectiveHandler.GetColor();
    // The two checks keep the pool free of duplicates and of colours that are not mandatory ones.
    if (contains(MandatoryObjectivesColors, color) && !contains(availableObjectiveColors, color))
        availableObjectiveColors.push_back(color);
    // Dependencies are cleared before the status update, so an objective that waited for this one
    // can start within the same call.
    removeCompletedDependencies(index);
    updateMissionsStatus();

    const Objective& entry = objectives()[index];
    AnalyticsEventBuilder payload;
    payload.AddParam("playerLevel", GameData::Instance()->getPlayerLevel())
        .AddParam("objective name", entry.Handler ? entry.Handler->GetName() : objectiveHandler.GetName())
        .AddParam("missionId", GameData::Instance()->getTotalMissionNo());
    if (withCoins) spawnCoins(*entry.ObjectiveObject, CoinsSources::SOURCE_MANDATORY_OBJECTIVE);
    // The payload is moved into the routine, which may still run after this method has returned.
    start(SendDataToAnalytics(std::move(payload)));
    playSound(SoundIds::SOUND_VOICE_OBJECTIVE_COMPLETE);
}

void BaseBuildingObjectivesTracker::describe(Type<BaseBuildingObjectivesTracker>& type) {
    type.base<ObjectivesTracker>();
}

void BaseBuildingObjectivesTracker::Restart() {
    TemplateDisplay->setActive(false);
    // A fold still pending from the previous attack would otherwise hide the new list too early.
    _hideListAfterDelayCoroutine.stop();
    for (const Ref<ObjectiveDisplay>& line : _objectivesDisplays) {
        // The old lines go at once, because the sibling indices read below must not count them.
        if (line) destroyNow(Ref<SceneObject>(&line->object()));
    }
    _objectivesDisplays.clear();
    object().setActive(true);

    _currentMisison = GameData::Instance()->GetCurrentMission();
    _mandatoryObjectives.clear();
    _optionalObjectives.clear();
    const AssetRef<Mission>& mission = _currentMisison;
    int mandatoryAt = MandatoryObjectivesHeader->object().siblingIndex() + 1;
    int optionalAt = OptionalObjectivesHeader ? OptionalObjectivesHeader->object().siblingIndex() + 1 : 0;
    bool anyOptional = false;
    for (const Objective& entry : mission->Objectives) {
        const Ref<SceneObject> line = instantiate(TemplateDisplay, &object());
        line->setActive(true);
        _objectivesDisplays.push_back(line->find<ObjectiveDisplay>());
        _objectivesDisplays.back()->SetObjective(entry);
        if (!entry.IsOptional) {
            _mandatoryObjectives.push_back(entry);
            line->setSiblingIndex(mandatoryAt);
            ++mandatoryAt;
            // A mandatory line pushes the optional header down by one, so the optional slot moves
            // along. With headers at 0 and 3 the slots start at 1 and 4; after one mandatory line
            // they are 2 and 5.
            ++optionalAt;
        } else if (OptionalObjectivesHeader) {
            _optionalObjectives.push_back(entry);
            anyOptional = true;
            line->setSiblingIndex(optionalAt);
            ++optionalAt;
        }
    }
    // A header with nothing under it is removed. Missions from CreateMission hold a single
    // mandatory objective, so this is their normal case.
    if (!anyOptional && OptionalObjectivesHeader) destroy(Ref<SceneObject>(&OptionalObjectivesHeader->object()));

    _hideListAfterDelayCoroutine = start(hideListAfterDelay());
    const Ref<MissionController> missions = MissionController::Instance();
    // The old subscription is dropped first; otherwise one status change would refresh the list
    // once for each attack started so far.
    missions->ObjectivesStatusChanged.removeOwnedBy(*this);
    missions->ObjectivesStatusChanged.add(this, &BaseBuildingObjectivesTracker::updateObjectivesStatus);
    // On the first attack the controller's status update ran before this subscription existed, so
    // the list fetches its state here.
    updateObjectivesStatus();
}

}  // namespace corvane
