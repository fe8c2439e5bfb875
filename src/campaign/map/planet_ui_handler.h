#pragma once

#include <vector>

#include "campaign/map/planet_mesh.h"
#include "engine/core/event.h"
#include "engine/data/asset.h"

namespace corvane {

class BossFightConfig;
class Button;
class Mission;
class MissionStarUIHandler;
class ConstantRotation;
class Text;

/// The mission, its planet number, and its boss table or none.
using PlanetSelectedEvent = Event<AssetRef<Mission>, int, AssetRef<BossFightConfig>>;

/// One planet button of a chapter map.
class PlanetUIHandler : public Component {
public:
    static void describe(Type<PlanetUIHandler>& type);

    /// Reseeds `Random`, so that a planet always has the same size and spin.
    void SetMission(AssetRef<Mission> mission, int planetNumber, AssetRef<BossFightConfig> bossFightConfig);
    void PlanetButtonPressed();
    bool isMissionAvailable() const;
    bool isMissionInNewestChapter() const;
    /// Leaves only the model, in colour.
    void SetSimplifiedApperance();
    const Ref<Button>& selectButton() const { return PlanetSelectButton; }

    PlanetSelectedEvent PlanetSelected;
    /// Only for a planet of the player's own chapter.
    Event<> UnavailablePlanetSelected;
    Ref<SceneObject> PlanetMeshContainer;

private:
    void paintModels(bool inColor);
    void showMarks(bool isAvailable);
    void poseModel(bool isAvailable);

    Ref<Text> PlanetNumberText;
    std::vector<PlanetMesh> PlanetMeshes;
    Ref<SceneObject> IconBoss, IconDerizi, AvailableGlow, StarsContainer;
    std::vector<Ref<MissionStarUIHandler>> MissionStars;
    Ref<ConstantRotation> PlanetRotator;
    Ref<Button> PlanetSelectButton;

    AssetRef<Mission> currentMission;
    int currentMissionNumber = 0;
    AssetRef<BossFightConfig> currentBossFightConfig;
};

}  // namespace corvane
