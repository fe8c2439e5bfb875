#pragma once

#include <string_view>
#include <vector>

#include "campaign/map/planet_mesh.h"
#include "engine/data/asset.h"

namespace corvane {

class BossFightConfig;
class Mission;

/// The large planet of the planet popup.
class PlanetDetails3DPreview : public Component {
public:
    static void describe(Type<PlanetDetails3DPreview>& type);

    void SetMission(const Mission& mission);

private:
    std::vector<PlanetMesh> PlanetMeshes;
};

/// The picture beside the planet popup's hint: the boss if there is one, and otherwise what the hint is about.
class Hints3DPreview : public Component {
public:
    static void describe(Type<Hints3DPreview>& type);

    void SetMission(const AssetRef<BossFightConfig>& bossFightConfig, std::string_view hintId);

private:
    /// Its children are named after hint keys and enemy ids.
    Ref<SceneObject> ObjectsParent;
};

}  // namespace corvane
