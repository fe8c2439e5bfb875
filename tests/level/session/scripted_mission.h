/*
 * Gives the mission tests objectives that they can finish on demand inside the real scene.
 * missionOf builds a mission from a list of names, loadMission brings it into the scene, and
 * scripted then reaches the live objective at an index. Finishing that one reports to the mission
 * controller as a played objective would, so the rest of the game reacts by itself.
 */
#pragma once

#include <string>
#include <vector>

#include "objectives/objective_handler.h"
#include "support/mission_test.h"

namespace corvane {

/// An objective that does only what a test tells it to.
class ScriptedObjective : public Component, public IObjectiveHandler {
public:
    static constexpr int kExp = 40;

    static void describe(Type<ScriptedObjective>& type) { DESCRIBE_FIELDS(type, key); }

    void finish(bool withCoins = false) {
        // The flag is set before the report, so that IsFinished already answers true while the
        // controller works out what comes next.
        isDone = true;
        MissionController::Instance()->ObjectiveCompleted(*this, withCoins);
    }

    std::string GetName() const override { return key; }
    std::string GetLocalizedName() const override { return "Do " + key; }
    void SetActive() override { isStarted = true; }
    bool IsFinished() const override { return isDone; }
    bool IsActive() const override { return isStarted; }
    float GetProgress() const override { return progress; }
    bool IsTargetedByEnemies() const override { return false; }
    // The return objective has no place of its own to be spawned at. The text must stay equal to
    // kReturn below.
    bool HasSpawnPosition() const override { return key != "OBJECTIVE_RETURN_TO_BEACON"; }
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    void DebugFinish() override { finish(); }
    bool ShowIndicatorArrow() const override { return false; }
    int GetObjectiveExp() const override { return kExp; }
    float GetCaptureRange() const override { return 1; }
    Vec3 GetCapturePosition() const override { return object().position(); }

    std::string key;
    float progress = 0;

private:
    Color color;
    bool isStarted = false;
    bool isDone = false;
};

/// The real scene with scripted objectives.
class ScriptedMissionTest : public MissionTest {
protected:
    static constexpr int kBossIndex = 2;
    static constexpr const char* kReturn = "OBJECTIVE_RETURN_TO_BEACON";

    ScriptedMissionTest() {
        registerTypes<ScriptedObjective>();
        // Consent is given before a mission loads, because the tests read the analytics events
        // that are sent from its start on.
        hub().SetGDPRAnalyticsAndSupport(true);
    }

    /// An objective whose name ends in "?" is optional.
    static AssetRef<Mission> missionOf(const std::vector<std::string>& names,
                                       std::vector<ObjectiveDependency> dependencies = {}) {
        const AssetRef<Mission> mission = makeAsset<Mission>("Scripted");
        mission->PlanetType = PlanetIds::PLANET_DESERT;
        mission->mapSize = {26, 26};
        mission->spawnRoboBuddy = false;
        mission->ObjectivesDependencies = std::move(dependencies);
        for (const std::string& name : names) {
            const Ref<SceneObject> original = SceneObject::create("Original");
            original->add<ScriptedObjective>()->key = name;
            // The originals are made before the scene is loaded and serve as its templates, so
            // they must survive the change of scene.
            original->keepAcrossScenes();
            // The question mark stays part of the name and key.
            mission->Objectives.push_back({.MainTemplate = original, .IsOptional = name.ends_with('?')});
        }
        return mission;
    }

    static ScriptedObjective& scripted(int index) {
        return *objective(index).ObjectiveObject->find<ScriptedObjective>();
    }
    // The share is of full health, not of what is left: 0.25 of 200 takes 50. A negative share
    // heals.
    static void hitHero(float shareOfHealth) {
        const float damage = shareOfHealth * static_cast<float>(heroHealth().getMaxHealth());
        heroHealth().getHit({}, damage, DamageType::TYPE_DEFAULT, {}, false, "");
    }
    std::vector<DataNode> analytics(std::string_view name) const { return eventsSent("analytics", name); }
};

}  // namespace corvane
