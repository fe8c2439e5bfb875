#pragma once

#include "engine/data/asset.h"
#include "engine/render/shader_values.h"

// How the base dresses a building, a list picture or an icon: every mesh below an object at once.

namespace corvane {

class Material;
class SceneObject;

/// Every material entry of every mesh under the target, the target's own included, becomes this one.
void SetSkinnedMeshRendererMaterials(SceneObject& Target, const AssetRef<Material>& MaterialToSet);
/// Every material of every mesh under the target gets the value. Each renderer takes its own copy first, so the
/// template's materials stay as they are.
void SetSkinnedMeshRendererMaterialsFloatParam(SceneObject& Target, ShaderName ParamName, float ParamValue);

}  // namespace corvane
