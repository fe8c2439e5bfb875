/*
 * Switches a set of planet models by kind: every model of the wanted type becomes active, and
 * without a match all are hidden.
 */
#include "campaign/map/planet_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace corvane {

void PlanetMesh::describe(Type<PlanetMesh>& type) { DESCRIBE_FIELDS(type, PlanetType, Mesh); }

void showPlanetOfType(const std::vector<PlanetMesh>& meshes, PlanetIds planetType) {
    for (const PlanetMesh& planet : meshes) planet.Mesh->object().setActive(planet.PlanetType == planetType);
}

}  // namespace corvane
