#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "level/planet_ids.h"

namespace corvane {

class MeshRenderer;

/// The model of one kind of planet.
struct PlanetMesh {
    static void describe(Type<PlanetMesh>& type);

    PlanetIds PlanetType = PlanetIds::PLANET_JUNGLE;
    Ref<MeshRenderer> Mesh;
};

/// Shows the models of that kind and hides the others.
void showPlanetOfType(const std::vector<PlanetMesh>& meshes, PlanetIds planetType);

}  // namespace corvane
