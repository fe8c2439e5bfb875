/*
 * Builds a model's mesh from its description, and expands the `model:` shorthand into the objects
 * and components that show it. Model::read() numbers the bones that carry facets, and the
 * expansion uses those numbers to tie the renderer to the child objects it creates for the
 * skeleton. Both sides must agree on bone order and names, as the renderer finds its bones by
 * path.
 */
#include "engine/render/model/model.h"

#include <algorithm>

#include "engine/data/codec.h"
#include "engine/data/content.h"
#include "engine/scene/object_description.h"

namespace corvane {
namespace {

constexpr std::size_t kMostPosedBones = 64;

// Climbs the parents up to bone 0, the model's own object. A bone `hand` below `arm`, which is
// below the root, gives `./arm/hand`.
std::string pathOf(const std::vector<Bone>& skeleton, int bone) {
    return bone == 0 ? "." : pathOf(skeleton, skeleton[bone].parent) + "/" + skeleton[bone].name;
}

DataNode childrenOf(const std::vector<Bone>& skeleton, int parent) {
    DataNode children = DataNode::list();
    // Parents come before their children in the skeleton, so the search can start behind the
    // parent.
    for (int index = parent + 1; index < std::ssize(skeleton); ++index) {
        const Bone& bone = skeleton[index];
        if (bone.parent != parent) continue;
        children.items().push_back(DataNode::map({{"name", bone.name},
                                                  {"at", toData(bone.rest.position)},
                                                  {"turn", toData(bone.rest.rotation)},
                                                  {"scale", toData(bone.rest.scale)},
                                                  {"children", childrenOf(skeleton, index)}}));
    }
    return children;
}

DataNode rendererOf(const Model& model, const DataNode& reference, const DataNode& document) {
    DataNode renderer = DataNode::map({{"mesh", reference}});
    // A mesh without bones can be merged into scenery, so a model that needs none gets none.
    if (std::ranges::any_of(model.posedBones(), [](int bone) { return bone != 0; })) {
        // The order must be that of posedBones(), because a vertex stores its place in that list
        // and not in the skeleton.
        for (const int bone : model.posedBones()) {
            renderer["bones"].items().emplace_back(pathOf(model.skeleton(), bone));
            // Takes vertices from the model's space into the bone's, as MeshRenderer::setBones()
            // expects.
            renderer["inverseRestPoses"].items().push_back(toData(model.skeleton()[bone].toModel.inverse()));
        }
    }
    if (const DataNode* material = document.find("material")) renderer["material"] = *material;
    if (const DataNode* shadow = document.find("shadow")) renderer["castShadows"] = *shadow;
    return renderer;
}

/// `model:` stands for a renderer, an object for each bone, and a clip player if the model has clips.
DataNode expandModel(const DataNode& value) {
    if (meansNone(value)) return DataNode::map();
    DataNode reference = value;
    if (reference.isMap()) reference["type"] = "Model";
    // The model is loaded during the expansion, since its skeleton decides which child objects
    // there are.
    const auto model = fromData<AssetRef<Model>>(reference);
    const DataNode document = Content::inherit(value.isMap() ? value : Content::referencedBy(value));

    DataNode object = DataNode::map(
        {{"MeshRenderer", rendererOf(*model, reference, document)}, {"children", childrenOf(model->skeleton(), 0)}});
    object.location = value.location;
    if (const DataNode* clips = document.find("clips"); clips && !meansNone(*clips)) {
        object["ClipPlayer"]["clips"] = *clips;
        // Counts only together with clips; without them there is no player to start.
        if (const DataNode* play = document.find("play")) {
            object["ClipPlayer"].merge(DataNode::map({{"defaultClip", *play}, {"autoPlay", true}}));
        }
    }
    return object;
}

}  // namespace

void Model::read(const DataNode& node) {
    ModelParts parts = buildModel(node);
    // Bones are numbered in the order in which facets first use them. Facets on the bones 0, 3, 3
    // and 5 give the list 0, 3, 5 and the vertex numbers 0, 1, 1, 2.
    for (const Facet& facet : parts.facets) {
        if (std::ranges::find(posed, facet.bone) == posed.end()) posed.push_back(facet.bone);
        const auto number = static_cast<std::uint8_t>(std::ranges::find(posed, facet.bone) - posed.begin());
        addTriangle(facet.corners[0], facet.corners[1], facet.corners[2],
                    {.color = facet.color, .glow = facet.glow, .bone = number, .team = facet.team});
    }
    // Checked after the loop, when the list is complete. The limit also keeps the numbers well
    // within the 8 bits of Vertex::bone.
    if (posed.size() > kMostPosedBones)
        node.fail("at most " + std::to_string(kMostPosedBones) + " bones may have shapes");

    bones = std::move(parts.bones);
}

void Model::copyFrom(const Asset& original) {
    const auto& model = static_cast<const Model&>(original);
    Mesh::copyFrom(original);
    bones = model.bones;
    // The copied vertices hold places in this list, so it has to come along with the geometry.
    posed = model.posed;
}

void registerModelTypes() {
    Resources::registerKey<Model>("bones");
    Resources::registerKey<Model>("shapes");
    registerShorthand("model", expandModel);
}

}  // namespace corvane
