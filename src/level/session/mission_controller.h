#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/data/asset.h"
#include "shell/analytics/analytics_event_builder.h"
#include "state/game_currency.h"
#include "state/util/scene_singleton.h"

namespace corvane {

class IObjectiveHandler;
class Image;
class Mission;
class ObjectivePopup;
struct Objective;

/// Runs the mission's objectives: starts each once those it waits for are done, pays for it, and ends the mission after
/// the last mandatory one. The objectives' instances are its children.
class MissionController : public SceneSingleton<MissionController> {
public:
    static void describe(Type<MissionController>& type);

    /// What the objectives report. A failure, even of an optional one, ends the mission.
    virtual void ObjectiveCompleted(IObjectiveHandler& objective, bool withCoins);
    void ObjectiveFailed(IObjectiveHandler& objective);
    /// Starts every objective that waits for nothing, and ends the mission if the mandatory ones are done.
    virtual void updateMissionsStatus();
    void removeCompletedDependencies(int index);
    /// For developers.
    void CompleteObjectives();

    bool AreAllMandatoryObjectivesCompleted() const;
    /// A mandatory objective has failed, so that not even a revive can win the mission.
    bool isLost() const { return hasMandatoryObjectiveFailed; }
    /// Both give -1 for none: the place among all the objectives, and among the optional ones.
    int getObjectiveSettingsIndex(const IObjectiveHandler& objective) const;
    int getOptionalObjectiveIndex(const SceneObject& instance) const;
    std::vector<Ref<IObjectiveHandler>> getOptionalObjectives() const;

    /// The current objective is the first that is active and unfinished.
    Ref<SceneObject> getCurrentObjectiveObject() const;
    std::string getCurrentObjectiveName() const;
    /// The first such with a place of its own on the map, or else the return to the pod.
    Ref<SceneObject> getCurrentObjectiveObjectIncludeOptionals() const;
    /// The mean over all that are active and unfinished.
    float getCurrentObjectiveProgress() const;
    /// The first colour of the palette that no running objective has.
    Color getObjectiveColor() const;

    static void spawnCoins(SceneObject& objectiveObject, CoinsSources source);
    /// The banner that is showing, or else a new one.
    static Ref<ObjectivePopup> findOrMakePopup();
    void SpawnObjectivePopupComplete(const IObjectiveHandler& objective);
    static std::string GetBossName(int missionNumber, bool localize);
    Routine SendDataToAnalytics(AnalyticsEventBuilder payload);

    bool IsGetObjectivesStatusChangedNotNull() const { return ObjectivesStatusChanged.hasListeners(); }
    virtual void OnObjectivesStatusChanged() { ObjectivesStatusChanged(); }

    /// After every `updateMissionsStatus` and every failure.
    Event<> ObjectivesStatusChanged;
    Ref<SceneObject> ObjectivesTracker;
    Ref<SceneObject> BossHealthUI;
    /// The boss fills it.
    Ref<Image> BossHealthBar;

protected:
    void onStart() override;
    void onDestroy() override { ObjectivesStatusChanged.clear(); }

    /// Empty without a mission.
    std::span<Objective> objectives() const;

    AssetRef<Mission> _currentMission;
    std::vector<Color> MandatoryObjectivesColors;
    Color OptionalObjectivesColor;
    Color BossObjectiveColor;
    /// Those of the palette that no running objective holds.
    std::vector<Color> availableObjectiveColors;

private:
    void placeObjectives();
    void linkObjectives();
    void showBossBar();
    void activate(Objective& objective);
    Color takeColorFor(const Objective& objective);
    void calmWaves() const;
    void reportCompletion(const Objective& entry);

    bool isDefeatingBossCounted = false;
    bool hasMandatoryObjectiveFailed = false;
};

}  // namespace corvane
