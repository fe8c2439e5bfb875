#pragma once

#include "level/mission/mission.h"
#include "level/session/mission_controller.h"
#include "objectives/hud/objectives_tracker.h"

namespace corvane {

/// The mission controller of the base's scene. The base has no mission of its own to play: its only one is an attack,
/// made at run time with one objective, to kill a number of enemies, and its end hides the objective list.
class BaseBuildingMissionController : public MissionController {
public:
    static void describe(Type<BaseBuildingMissionController>& type);

    static Ref<BaseBuildingMissionController> Instance();

    /// A new mission, "Base Mission Custom 1" and on, whose one objective is to kill that many.
    AssetRef<Mission> CreateMission(int NumberOfEnemiesToKill);
    void StartBaseMission(int NumberOfEnemiesToKill);
    void EndBaseMission();

    /// No experience, no popup and no end of the level: the attack's end hides its list.
    void ObjectiveCompleted(IObjectiveHandler& objectiveHandler, bool withCoins) override;
    /// Starts what waits for nothing; a done attack only clears the kill count.
    void updateMissionsStatus() override;

    int MissionCount = 0;

private:
    /// The base's own mission never takes part: only the tracker is hidden.
    void onStart() override;

    static inline Ref<BaseBuildingMissionController> _instance;
};

/// The objective list of the base's scene, which lists nothing until an attack starts it.
class BaseBuildingObjectivesTracker : public ObjectivesTracker {
public:
    static void describe(Type<BaseBuildingObjectivesTracker>& type);

    /// Lists the current mission's objectives afresh, and folds the list a moment later.
    void Restart();

private:
    void onStart() override {}

    RoutineHandle _hideListAfterDelayCoroutine;
    /// The mission listed, and its objectives sorted as the list shows them.
    AssetRef<Mission> _currentMisison;
    std::vector<Objective> _mandatoryObjectives;
    std::vector<Objective> _optionalObjectives;
};

}  // namespace corvane
