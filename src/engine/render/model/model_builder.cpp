/*
 * Turns a model document into a list of bones and a flat list of triangles in the model's space.
 * ModelBuilder walks down from the root: shapes become triangles through static methods that
 * return their own lists, and bones recurse, each added before its contents. What is inherited on
 * the way down sits in a Context that is copied where it changes, while the growing result and the
 * model's scale are members. A parent has to be in the bone list before its children, whose
 * matrices are built from its own.
 */
#include "engine/render/model/model_builder.h"

#include <utility>

#include "engine/data/codec.h"
#include "engine/data/content.h"
#include "engine/render/model/noise.h"
#include "engine/render/model/shape_reader.h"

namespace corvane {
namespace {

constexpr std::size_t kMostFacets = 100'000;
constexpr float kFacingDown = -0.6f;

enum class Side { Middle, Right, Left };

/// What a shape or bone takes over from those it is nested in.
struct Context {
    ColorNames colors;
    std::uint32_t seed = 0;
    int bone = 0;
    Side side = Side::Middle;
    /// Below a bone that exists on one side only, names need no side.
    bool isOneSided = false;
    /// Tells apart the bones below the copies of a repeated one.
    std::string copyNumber;

    // Mixes the node's own seed, or else the fallback, into the inherited one, so a `seed` on a
    // group changes what is nested in it and nothing beside it.
    Context reseeded(const DataNode& node, std::uint32_t fallback) const {
        Context inner = *this;
        inner.seed = mixSeeds(seed, node.find("seed") ? node.at("seed").asInt() : fallback);
        return inner;
    }
};

/// "Leg" becomes "Leg2_L"; a star in the name says where the side's letter goes instead.
std::string boneName(std::string name, const Context& context) {
    name += context.copyNumber;
    if (context.side == Side::Middle || context.isOneSided) return name;
    const char* letter = context.side == Side::Left ? "L" : "R";
    const std::size_t star = name.find('*');
    return star == std::string::npos ? name + "_" + letter : name.replace(star, 1, letter);
}

bool isMirrored(const DataNode& bone, const Context& context) {
    const DataNode* mirror = bone.find("mirror");
    if (!mirror) return false;
    if (mirror->asText() != "x") mirror->failExpecting("x, the only axis that bones mirror in");
    if (context.side != Side::Middle) mirror->fail("this bone is already inside a mirrored one");
    return true;
}

bool isOnOtherSide(const DataNode& bone, const Context& context) {
    const DataNode* only = bone.find("only");
    if (!only) return false;
    if (only->asText() != "left" && only->asText() != "right") only->failExpecting("left or right");
    // Outside a mirrored bone the side is Middle, which equals neither, so a bone with `only` is
    // left out there.
    return context.side != (only->asText() == "left" ? Side::Left : Side::Right);
}

void transform(Facet& facet, const Mat4& matrix) {
    for (Vec3& corner : facet.corners) corner = matrix.point(corner);
    // A negative determinant means that the matrix mirrors, which would turn the triangle inside
    // out; exchanging two corners makes its normal point outwards again. Scaling by (-1, 1, 1)
    // gives -1 here.
    if (dot(cross(matrix.column(0), matrix.column(1)), matrix.column(2)) < 0)
        std::swap(facet.corners[1], facet.corners[2]);
}

class ModelBuilder {
public:
    ModelParts build(const DataNode& document, Context context) {
        document.allowOnly({"type", "shapes", "bones", "colors", "recolor", "scale", "seed", "underside", "clips",
                            "play", "material", "shadow"});
        context = context.reseeded(document, 0);
        // `colors` ends up in front, so its names are found first, and their meanings then pass
        // through `recolor` and the outer maps.
        context.colors = context.colors.withInner(document, "recolor").withInner(document, "colors");
        readIfGiven(document, "scale", scale);
        parts.bones.emplace_back();
        addContents(document, context);

        if (document.find("underside") && !document.at("underside").asBool()) {
            std::erase_if(parts.facets, [](const Facet& facet) { return facet.normal().y < kFacingDown; });
        }
        return std::move(parts);
    }

private:
    void addContents(const DataNode& node, const Context& context) {
        if (const DataNode* shapes = node.find("shapes")) {
            // The scale goes on shapes here and on bone positions in addBone, not into the bone
            // matrices, where it would multiply at each level. Bones on the left are placed by
            // proper rotations, so their shapes have to be mirrored here.
            const Vec3 size{context.side == Side::Left ? -scale : scale, scale, scale};
            const Mat4 toModel = parts.bones[context.bone].toModel * Mat4::scale(size);
            for (Facet& facet : facetsOfList(*shapes, context)) {
                transform(facet, toModel);
                // Overwrites the bone that a nested model's build left in the facet, as that index
                // belongs to a skeleton that isn't kept.
                facet.bone = context.bone;
                parts.facets.push_back(facet);
            }
        }
        if (const DataNode* bones = node.find("bones")) {
            for (const auto& [name, bone] : bones->entries()) {
                // A model that starts from another removes a bone by giving it no value.
                if (!bone.isNull()) addBoneCopies(name, bone, context);
            }
        }
    }

    void addBoneCopies(const std::string& name, const DataNode& written, const Context& outer) {
        std::optional<CycleGuard> guard;
        // Has to outlive the recursion below, because the colour maps in the context point into
        // this node.
        const DataNode node = Content::inherit(written);
        if (const DataNode* from = written.find("from")) guard.emplace(*from);
        node.allowOnly(
            {"at", "turn", "scale", "mirror", "only", "repeat", "seed", "shapes", "bones", "colors", "recolor"});
        if (isOnOtherSide(node, outer)) return;

        // Copies and sides share this seed, so their shapes come out alike. The fallback is the
        // length of the name, so it doesn't depend on the bone's place among the others.
        Context context = outer.reseeded(node, static_cast<std::uint32_t>(name.size()));
        context.colors = context.colors.withInner(node, "recolor").withInner(node, "colors");
        context.isOneSided |= node.find("only") != nullptr;
        const std::vector<Placement> placements = readPlacements(node, context.seed);
        // Right is the side as written and left its image; an unmirrored bone keeps the side it is
        // nested in.
        const auto sides = isMirrored(node, outer) ? std::vector{Side::Right, Side::Left} : std::vector{outer.side};
        for (std::size_t copy = 0; copy < placements.size(); ++copy) {
            if (placements.size() > 1) context.copyNumber = outer.copyNumber + std::to_string(copy + 1);
            for (const Side side : sides) {
                context.side = side;
                context.bone = addBone(boneName(name, context), outer.bone,
                                       side == Side::Left ? placements[copy].mirrored() : placements[copy]);
                addContents(node, context);
            }
        }
    }

    int addBone(std::string name, int parent, Placement rest) {
        rest.position *= scale;
        parts.bones.push_back({std::move(name), parent, rest, parts.bones[parent].toModel * rest.matrix()});
        return static_cast<int>(parts.bones.size()) - 1;
    }

    static std::vector<Facet> facetsOfList(const DataNode& shapes, const Context& context) {
        std::vector<Facet> facets;
        std::uint32_t index = 0;
        for (const DataNode& node : shapes.items()) addCopies(node, context.reseeded(node, ++index), facets);
        return facets;
    }

    static void addCopies(const DataNode& node, const Context& context, std::vector<Facet>& facets) {
        std::uint32_t copy = 0;
        for (const Placement& placement : readPlacements(node, context.seed)) {
            Context inner = context;
            inner.seed = mixSeeds(context.seed, copy++);
            // Built once for each placement, with a seed of its own, so repeated copies can differ
            // while mirror images match.
            const std::vector<Facet> original = facetsOfEntry(node, inner);
            for (const Vec3 mirror : readMirrors(node)) {
                // The mirror applies after the placement, across the parent's planes: a shape at x
                // = 2 gets its image at x = -2.
                const Mat4 matrix = Mat4::scale(mirror) * placement.matrix();
                for (const Facet& facet : original) transform(facets.emplace_back(facet), matrix);
            }
            if (facets.size() > kMostFacets) node.fail("this makes far too many triangles");
        }
    }

    /// An entry of a `shapes:` list is a shape, a group of entries, or another model at rest.
    static std::vector<Facet> facetsOfEntry(const DataNode& node, Context context) {
        if (!node.find("model") && !node.find("shapes")) {
            Shape shape = readShape(node, context.colors);
            shape.seed = context.seed;
            return facetsOf(shape);
        }
        node.allowOnly({"model", "shapes", "recolor", "at", "turn", "scale", "mirror", "repeat", "seed"});
        context.colors = context.colors.withInner(node, "recolor");
        const DataNode* model = node.find("model");
        if (!model) return facetsOfList(node.at("shapes"), context);

        const CycleGuard guard(*model);
        // A fresh builder gives the nested model its own scale and skeleton; its triangles are all
        // that is kept, and only colours and seed are handed in.
        return ModelBuilder()
            .build(Content::inherit(Content::referencedBy(*model)), {context.colors, context.seed})
            .facets;
    }

    ModelParts parts;
    float scale = 1;
};

}  // namespace

ModelParts buildModel(const DataNode& document) { return ModelBuilder().build(document, {}); }

}  // namespace corvane
