/*
 * Merges the meshes below an object into new renderers, grouped by material. addByMaterial sorts
 * the submeshes of a source into batches, with their transforms into the parent's space, and
 * addMerged bakes a batch into one new child. MeshCombine does this once at start and keeps the
 * results under itself. CombineChildrenPrime leaves out disabled and collectable sources, splits
 * batches at the vertex limit, puts the results under a separate holder and can undo the merge.
 * Its combined flag makes Combine and RevertCombine alternate.
 */
#include "level/tools/mesh_combiners.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_scenery.h"
#include "engine/scene/describe.h"
#include "level/pickups/collectible_spawn.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr std::size_t kVertexLimit = 65535;
constexpr int kFewestFramesToWait = 5;
constexpr int kFramesToWaitLimit = 20;
constexpr int kGroundLayer = 8;
constexpr int kSceneryLayer = 26;
/// The merged ground goes on a layer of its own. Its renderer has a copy of the ground's material by then.
constexpr std::string_view kGroundMaterial = "planetGroundMaterial (Instance)";
constexpr std::string_view kMergedName = "Combined mesh";

struct MeshInstance {
    AssetRef<Mesh> mesh;
    int subMesh = 0;
    Mat4 transform;
};

struct Batch {
    AssetRef<Material> material;
    std::vector<MeshInstance> instances;
};

// Pairs materials with submeshes by index and repeats the last of the shorter list: one material
// and three submeshes put all three in one batch, while three different materials and one submesh
// add that submesh to three batches.
void addByMaterial(std::vector<Batch>& batches, const MeshRenderer& source, const Mat4& worldToLocal) {
    const int subMeshCount = static_cast<int>(source.sharedMesh()->subMeshes().size());
    // Without submeshes the clamped submesh index below would be -1.
    if (subMeshCount == 0) return;
    for (int i = 0; i < std::max(source.materialCount(), subMeshCount); ++i) {
        const AssetRef<Material> material = source.sharedMaterial(std::min(i, source.materialCount() - 1));
        auto batch = std::ranges::find_if(batches, [&](const Batch& known) { return known.material == material; });
        if (batch == batches.end()) batch = batches.insert(batch, {material, {}});
        batch->instances.push_back(
            {source.sharedMesh(), std::min(i, subMeshCount - 1), worldToLocal * source.object().worldMatrix()});
    }
}

// Fills groups in order and opens a new one when the next mesh would bring the total to the limit:
// 30000, 30000 and 10000 vertices give a group of 60000 and one of 10000. An empty batch gives no
// groups.
std::vector<Batch> splitAtVertexLimit(const Batch& whole) {
    std::vector<Batch> groups;
    std::size_t total = 0;
    for (const MeshInstance& instance : whole.instances) {
        const std::size_t count = instance.mesh->vertices().size();
        // Such a mesh is reported but still merged, in a group of its own.
        if (count >= kVertexLimit) Debug::LogError("Single mesh contains too many vertices");
        total += count;
        if (groups.empty() || total >= kVertexLimit) {
            groups.push_back({whole.material, {}});
            total = count;
        }
        groups.back().instances.push_back(instance);
    }
    return groups;
}

MeshRenderer& addMerged(const Batch& batch, SceneObject& parent) {
    const AssetRef<Mesh> merged = makeAsset<Mesh>("Combined Mesh");
    for (const MeshInstance& part : batch.instances) merged->append(*part.mesh, part.transform, part.subMesh);
    MeshRenderer& renderer = *SceneObject::create(std::string(kMergedName), parent)->add<MeshRenderer>();
    renderer.setMesh(merged);
    renderer.setMaterial(batch.material);
    return renderer;
}

}  // namespace

void MeshCombine::onStart() {
    const Mat4 worldToLocal = object().worldMatrix().inverse();
    std::vector<Batch> batches;
    // Collected before the merged children exist, so the results are not picked up as sources.
    const std::vector<Ref<MeshRenderer>> sources = findAllInChildren<MeshRenderer>();
    // Every material found gets its merged child, even one whose renderers have no mesh to give it.
    for (const Ref<MeshRenderer>& source : sources) {
        for (int i = 0; i < source->materialCount(); ++i) {
            const AssetRef<Material> material = source->sharedMaterial(i);
            const auto known = [&](const Batch& batch) { return batch.material == material; };
            if (material && std::ranges::none_of(batches, known)) batches.push_back({material, {}});
        }
    }
    for (const Ref<MeshRenderer>& source : sources) {
        if (!source->sharedMesh()) continue;
        addByMaterial(batches, *source, worldToLocal);
        source->setEnabled(false);
    }
    for (const Batch& batch : batches) addMerged(batch, object());
}

void CombineChildrenPrime::describe(Type<CombineChildrenPrime>& type) {
    DESCRIBE_FIELDS(type, frameToWait, combineOnStart, destroyAfterOptimized, generateTriangleStrips, castShadow,
                    receiveShadow, keepLayer, addMeshColliderAfter);
    DESCRIBE_METHODS(type, Combine, CombineAllChilds, RevertCombine);
}

void CombineChildrenPrime::onStart() {
    if (combineOnStart && !combined) start(CombineLate());
}

Routine CombineChildrenPrime::CombineLate() {
    // Zero asks for a random wait of 5 to 19 frames, as the upper bound is excluded.
    if (frameToWait == 0) frameToWait = Random::range(kFewestFramesToWait, kFramesToWaitLimit);
    for (int frame = 0; frame < frameToWait; ++frame) co_await nextFrame();
    Combine();
}

// A collectable keeps its own renderer, since one baked into the merged mesh could not disappear
// alone.
bool CombineChildrenPrime::isCollectable(const SceneObject& obj) {
    return static_cast<bool>(obj.findInParents<CollectibleSpawn>());
}

void CombineChildrenPrime::Combine() {
    if (std::exchange(combined, true)) return Debug::LogError("The object has already combined!", object());

    std::vector<Ref<MeshRenderer>> sources = findAllInChildren<MeshRenderer>();
    std::erase_if(sources, [](const Ref<MeshRenderer>& source) {
        return !source->isEnabled() || !source->sharedMesh() || isCollectable(source->object());
    });
    const Mat4 worldToLocal = object().worldMatrix().inverse();
    std::vector<Batch> batches;
    for (const Ref<MeshRenderer>& source : sources) addByMaterial(batches, *source, worldToLocal);

    holder = SceneObject::create(object().name() + "(Combine)");
    // The merged vertices are relative to this object, so the holder, which is not created under
    // it, copies its position, rotation and local scale.
    holder->setPosition(object().position());
    holder->setRotation(object().rotation());
    holder->setLocalScale(object().localScale());
    for (const Batch& batch : batches) {
        for (const Batch& group : splitAtVertexLimit(batch)) {
            MeshRenderer& merged = addMerged(group, *holder);
            StaticScenery::mark(merged.object());
            merged.object().setLayer(merged.material()->name() == kGroundMaterial ? kGroundLayer : kSceneryLayer);
            merged.castShadows = false;
            merged.receiveShadows = receiveShadow;
            if (addMeshColliderAfter) merged.object().add<MeshCollider>()->setMesh(merged.sharedMesh());
        }
    }
    // Last, because a source that is destroyed takes those below it along.
    for (const Ref<MeshRenderer>& source : sources) {
        if (source) retire(source->object());
    }
}

// Disabling leaves the source in place for RevertCombine, which cannot bring back a destroyed one.
void CombineChildrenPrime::retire(SceneObject& source) const {
    if (!destroyAfterOptimized) {
        source.find<MeshRenderer>()->setEnabled(false);
    } else if (combineOnStart) {
        destroy(source);
    } else {
        destroyNow(source);
    }
}

// Combines on behalf of the other combiners below and then stands down, so that its own start does
// not merge as well. The reference is tested because an earlier Combine may have destroyed a later
// combiner.
void CombineChildrenPrime::CombineAllChilds() {
    for (const Ref<CombineChildrenPrime>& other : findAllInChildren<CombineChildrenPrime>()) {
        if (other && other.get() != this) other->Combine();
    }
    setEnabled(false);
    combineOnStart = false;
}

void CombineChildrenPrime::RevertCombine() {
    if (!std::exchange(combined, false)) return Debug::LogError("The object have not combined yet!", object());
    // The results stand under the holder.
    destroyNow(holder);
    for (const Ref<MeshRenderer>& source : findAllInChildren<MeshRenderer>()) {
        if (!source) continue;
        // An enabled renderer of this name is itself a merge result, such as a child made by
        // MeshCombine, so it is destroyed instead of kept.
        if (source->object().name() == kMergedName && source->isEnabled()) {
            destroyNow(source->object());
        } else if (!source->isEnabled()) {
            // Combine keeps no record of what it disabled, so this goes by the disabled state
            // alone.
            source->setEnabled(true);
        }
    }
}

}  // namespace corvane
