/*
 * Dresses a whole object at once by visiting each mesh renderer below it and each of that
 * renderer's material entries.
 */
#include "base/slots/building_materials.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace corvane {

void SetSkinnedMeshRendererMaterials(SceneObject& Target, const AssetRef<Material>& MaterialToSet) {
    // Inactive meshes are visited too, so a part that is hidden now has the right material when it
    // appears.
    for (const Ref<MeshRenderer>& mesh : Target.findAllInChildren<MeshRenderer>(Search::InactiveToo))
        for (int index = 0; index < mesh->materialCount(); ++index) mesh->setMaterial(MaterialToSet, index);
}

void SetSkinnedMeshRendererMaterialsFloatParam(SceneObject& Target, ShaderName ParamName, float ParamValue) {
    for (const Ref<MeshRenderer>& mesh : Target.findAllInChildren<MeshRenderer>(Search::InactiveToo))
        for (int index = 0; index < mesh->materialCount(); ++index)
            mesh->material(index)->setFloat(ParamName, ParamValue);
}

}  // namespace corvane
