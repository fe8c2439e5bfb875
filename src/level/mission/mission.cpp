/*
 * Holds what a mission asks of the player: its objectives, the dependencies between them and its
 * star conditions. onLoad checks the dependencies and then has UpdateVariables run at each change
 * of the active scene, where remote data can replace star conditions. Objectives get their scene
 * object only when CreateObjective is called.
 */
#include "level/mission/mission.h"

#include <algorithm>
#include <stdexcept>

#include "campaign/model/galaxy_campaign.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "level/mission/missions_generator.h"
#include "level/session/level_controller.h"
#include "level/session/mission_controller.h"
#include "level/stars/star_condition_script.h"
#include "objectives/objective_handler.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"

namespace corvane {

ObjectiveDependency ObjectiveDependency::fromData(const DataNode& node) {
    const auto [parent, child] = corvane::fromData<std::array<int, 2>>(node);
    return {parent, child};
}

void Objective::describe(Type<Objective>& type) { DESCRIBE_FIELDS(type, MainTemplate, IsOptional); }

Ref<SceneObject> Objective::CreateObjective() {
    ParentObjectives.clear();
    const Ref<MissionController> controller = MissionController::Instance();
    // Without a mission controller the object is created with no parent.
    ObjectiveObject = instantiate(MainTemplate, controller ? Ref<SceneObject>(controller->object()) : nullptr);
    LevelController::increaseMeshBounds(*ObjectiveObject, 1);
    Handler = ObjectiveObject->findInChildren<IObjectiveHandler>();
    // The template needs a handler on itself or below it, since the object takes its name from
    // there.
    ObjectiveObject->setName(Handler->GetName());
    return ObjectiveObject;
}

void StarCondition::describe(Type<StarCondition>& type) {
    DESCRIBE_FIELDS(type, starConditionScript, starConditionParam);
}

void StarCondition::setStarConditionValue() const { starConditionScript->setStarConditionValue(starConditionParam); }

void Mission::describe(Type<Mission>& type) {
    DESCRIBE_FIELDS(type, PlanetName, mapSize, PlanetType, HintId, spawnRoboBuddy, Objectives, ObjectivesDependencies,
                    starConditionsList, levelPieces, customPlayerSpawnPosition, spawnPositions);
}

void Mission::onLoad() {
    // Dependencies refer to objectives by their index in `Objectives`.
    const auto isObjective = [this](int index) { return index >= 0 && index < std::ssize(Objectives); };
    for (const auto [parent, child] : ObjectivesDependencies) {
        if (!isObjective(parent) || !isObjective(child))
            throw std::runtime_error("a dependency names an objective that the mission lacks");
    }
    // This comes after the check, so a mission that throws is not subscribed.
    Scenes::activeChanged().add(this, &Mission::UpdateVariables);
}

bool Mission::IsBossFight() const {
    return std::ranges::any_of(Objectives, [](const Objective& objective) {
        // The template's name alone decides, so renaming one can change what counts as a boss
        // fight.
        return objective.MainTemplate && contains(objective.MainTemplate->name(), "Boss");
    });
}

void Mission::UpdateVariables() {
    // Entries are parted by `|` and hold a star's index, a script key and a parameter.
    // "0,A,60|2,B,5" replaces the first and third conditions and leaves the second alone.
    for (const std::string& entry : split(RemoteConfigManager::GetResourceAttribute("MissionData", name(), ""), '|')) {
        const std::vector<std::string> fields = split(entry, ',');
        // A malformed entry is skipped and the rest still apply. A comma inside the parameter
        // makes a fourth field and so drops the entry.
        if (fields.size() != 3) continue;
        // An index that is no number becomes -1 and fails the range check. Existing stars can be
        // changed, but none added.
        const int star = parseInt(fields[0]).value_or(-1);
        if (star < 0 || star >= std::ssize(starConditionsList)) continue;

        const AssetRef<StarConditionScript> kind =
            GameData::Instance()->getCampaign()->MissionsGenerator->GetConditionScript(fields[1]);
        if (kind) starConditionsList[star] = {kind, fields[2]};
    }
}

}  // namespace corvane
