#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// When it starts, merges the meshes on and below its object into one child for each material.
class MeshCombine : public Component {
public:
    static void describe(Type<MeshCombine>& /*type*/) {}

private:
    void onStart() override;
};

/// Merges the meshes on and below its object by material, leaving out pickup areas. The results stand under a holder
/// of their own as static scenery, and cast no shadows.
class CombineChildrenPrime : public Component {
public:
    static void describe(Type<CombineChildrenPrime>& type);

    void Combine();
    /// Leaves the work to the combiners below it, and switches itself off.
    void CombineAllChilds();
    /// Removes the results, and any showing object named "Combined mesh" below it, and shows the hidden renderers below
    /// it again; sources that were destroyed stay so.
    void RevertCombine();
    static bool isCollectable(const SceneObject& obj);

private:
    void onStart() override;
    Routine CombineLate();
    void retire(SceneObject& source) const;

    /// 0 draws a delay, so that many combiners do not all work in one frame.
    int frameToWait = 0;
    bool combineOnStart = false;
    bool destroyAfterOptimized = false;
    /// These three are accepted from content, and have no effect.
    bool generateTriangleStrips = true;
    bool castShadow = true;
    bool keepLayer = true;
    bool receiveShadow = true;
    bool addMeshColliderAfter = false;

    bool combined = false;
    Ref<SceneObject> holder;
};

}  // namespace corvane
