/*
 * Builds models from short YAML texts and compares the meshes, bone objects and error messages
 * that come out with values worked out by hand. A text goes through build(), or through
 * buildShape(), which first wraps the keys of a single white shape. volumeOf() condenses a mesh
 * into one number that goes wrong when a face is missing or turned inwards. Models that refer to
 * each other by name are registered as content files before they are built.
 */
#include "engine/render/model/model.h"

#include "engine/animation/clip_player.h"
#include "engine/data/codec.h"
#include "engine/data/content.h"
#include "engine/data/yaml.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    static AssetRef<Model> build(const std::string& yaml) { return fromData<AssetRef<Model>>(parseYaml(yaml, "test")); }
    static AssetRef<Model> buildShape(const std::string& keys) {
        return build("shapes: [{color: white, " + keys + "}]");
    }

    /// Right only for a closed mesh whose every triangle faces outwards, wherever it stands.
    static float volumeOf(const Mesh& mesh) {
        // Each triangle spans a tetrahedron with this point, and the signed volumes add up to the
        // enclosed one. On a closed mesh the point cancels out. The origin would hide a missing
        // face whose plane runs through it, since such a face adds zero.
        const Vec3 anywhere{0.7f, -1.3f, 0.4f};
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
            const auto corner = [&](std::size_t k) {
                return mesh.vertices()[mesh.indices()[i + k]].position - anywhere;
            };
            volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }
};

TEST_F(ModelTest, ShapesAreClosedFaceOutwardsAndWasteNoTriangles) {
    struct Case {
        const char* keys;
        float volume;
        int triangles;
    };
    // With 4 sides, a circle of radius 1 becomes a square of area 2, so the cylinder of height 3
    // holds 6 and the cone 2. The bevelled box has 12 triangles on its faces, 24 on its edges and
    // 8 at its corners, 44 in all. Copies of scale 1 and 2 hold 1 + 8 = 9. The extrusion's outline
    // is listed both ways round, and its area of 3.5 times the depth of 2 must give 7 for either.
    for (const auto& [keys, volume, triangles] : {
             Case{"box: [1, 2, 3]", 6, 12},
             {"box: [1, 2, 3], axis: x, lean: [1, 1]", 6, 12},
             {"box: [2, 3, 2], taper: 0", 4, 6},
             {"box: 2, bevel: 0.5", 17.f / 3, 44},
             {"box: 1, at: [2, 0, 3], mirror: xz", 4, 48},
             {"box: 1, at: [1, 0, 0], to: [1, 3, 4]", 5, 12},
             {"box: 1, repeat: {count: 2, step: [5, 0, 0], scale: 2}", 9, 24},
             {"wedge: [1, 2, 3]", 3, 8},
             {"cylinder: [1, 3], sides: 4, axis: z", 6, 12},
             {"cone: [1, 3], sides: 4", 2, 6},
             {"sphere: 1, sides: 4", 4.f / 3, 8},
             {"dome: 1, sides: 4", 2.f / 3, 6},
             {"torus: [2, 0.5], sides: 4", 4, 32},
             {"lathe: [[0, 3], [1, 0]], sides: 4", 2, 6},
             {"tube: [[0, 0, 0, 1], [3, 0, 0, 1]], sides: 4", 6, 12},
             {"extrusion: [[0, 0], [2, 0], [2, 2], [1, 1.5], [0, 2]], depth: 2", 7, 16},
             {"extrusion: [[0, 2], [1, 1.5], [2, 2], [2, 0], [0, 0]], depth: 2, axis: x", 7, 16},
         }) {
        const AssetRef<Model> model = buildShape(keys);
        EXPECT_NEAR(volumeOf(*model), volume, 1e-3f) << keys;
        // Triangles without area, such as a cap at a cone's tip, leave the volume right; only the
        // count reveals them.
        EXPECT_EQ(model->triangleCount(), triangles) << keys;
    }
}

TEST_F(ModelTest, SizesStayInTheModelsAxesAndRingsGoAroundTheParent) {
    EXPECT_EQ(buildShape("box: [1, 2, 3], axis: z")->shapeBounds().size(), (Vec3{1, 2, 3}));
    EXPECT_EQ(buildShape("box: 1, at: [0, 0, 2], repeat: {count: 4, around: y}")->shapeBounds().size(),
              (Vec3{5, 1, 5}));
    // An arc ends at its last copy: the second of two is turned by the full 90 degrees to x 2, not
    // by 45.
    EXPECT_EQ(buildShape("box: 1, at: [0, 0, 2], repeat: {count: 2, around: y, arc: 90}")->shapeBounds().max(),
              (Vec3{2.5f, 0.5f, 2.5f}));
}

TEST_F(ModelTest, GroundTilesWithoutSeamsAndDiffersOnlyByItsSeed) {
    const auto heights = [](int seed) {
        std::vector<float> all;
        const auto ground = buildShape("ground: [4, 0.5, 4], sides: 4, seed: " + std::to_string(seed));
        for (const Vertex& vertex : ground->vertices()) {
            // A tile 4 wide around the origin has its border at 2 either way. Height 0 there lets
            // tiles of different seeds meet without a gap.
            const bool isOnBorder = std::abs(vertex.position.x) == 2 || std::abs(vertex.position.z) == 2;
            EXPECT_TRUE(isOnBorder ? vertex.position.y == 0 : vertex.position.y <= 0);
            EXPECT_GT(vertex.normal.y, 0);
            all.push_back(vertex.position.y);
        }
        return all;
    };
    EXPECT_EQ(heights(1), heights(1));
    EXPECT_NE(heights(1), heights(2));
}

TEST_F(ModelTest, RaggedGroundInterlocksWithATurnedNeighbour) {
    const auto ground = buildShape("ground: [5, 0, 5], sides: 5, ragged: 0.25");
    std::vector<Vec3> corners;
    for (const Vertex& vertex : ground->vertices()) corners.push_back(vertex.position);
    const Vec3 eastBorder[] = {{2.75f, 0, -1.5f}, {2.25f, 0, -0.5f}, {2.75f, 0, 0.5f}, {2.25f, 0, 1.5f}};

    for (const Vec3 corner : eastBorder) {
        EXPECT_THAT(corners, testing::Contains(corner));
        for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
            // The neighbour stands 5 to the east, so in its own space the corner at x 2.75 lies at
            // -2.25. It must have a corner there under each quarter turn.
            EXPECT_THAT(corners, testing::Contains(Quat::angleAxis(yaw, Vec3::up()) * (corner - Vec3{5, 0, 0})));
        }
    }
}

TEST_F(ModelTest, RecolouringReachesOwnNamesShadesAndSubModels) {
    Content::addFile("Part.yaml", "{colors: {shell: rust}, shapes: [{box: 1, color: shell*0.4, shade: 0}]}");
    Content::addFile("Whole.yaml", "shapes: [{model: Part}]");
    // The first text replaces the part's own name shell, the second the colour rust behind it,
    // from a model that merely contains the part. Both give 255 * 0.4 = 102, which is 66 in hex.
    for (const char* yaml : {"{from: Part, colors: {shell: '#FF0000'}}", "{from: Whole, recolor: {rust: '#FF0000'}}"}) {
        EXPECT_EQ(build(yaml)->vertices().front().color.toHex(), "#660000") << yaml;
    }
}

TEST_F(ModelTest, BonesBecomeObjectsThatPoseTheCopyTheyBelongTo) {
    Content::addFile("Bug.yaml", R"(
model:
  scale: 2
  bones:
    Leg:
      at: [1, 0, 0]
      mirror: x
      repeat: {count: 2, step: [0, 0, 1]}
      shapes: [{box: 1, at: [1, 0, 0], color: white}]
      bones: {Spur: {only: left}}
override: {Leg2_L: {at: [-2, 5, 2]}})");
    const Ref<SceneObject> bug = instantiate(loadTemplate("Bug"), Vec3{10, 0, 0});
    EXPECT_THAT(bug->descendantPaths(),
                ElementsAre("Leg1_R", "Leg1_L", "Leg1_L/Spur1", "Leg2_R", "Leg2_L", "Leg2_L/Spur2"));

    const auto renderer = bug->find<MeshRenderer>();
    // Starts as a point at the expected centre, so a bone without vertices fails by its size. Bone
    // 3 is Leg2_L: the override puts it at x 10 - 2 = 8, and its mirrored box lies 1 * 2 further
    // out, at 6. The side of 1 doubles too, hence extents of 1.
    Bounds lastLeg{{6, 5, 2}, {}};
    for (const Vertex& vertex : renderer->sharedMesh()->vertices()) {
        if (vertex.bone == 3) lastLeg.include(renderer->boneToWorld(3).point(vertex.position));
    }
    EXPECT_EQ(lastLeg, (Bounds{{6, 5, 2}, {1, 1, 1}}));
    // Four boxes of 2 * 2 * 2 make 32; a mirrored one facing inwards would subtract its 8.
    EXPECT_NEAR(volumeOf(*renderer->sharedMesh()), 32, 1e-3f);
}

TEST_F(ModelTest, TheHeroHasWhatGunsAndGearAttachToAndRuns) {
    const Ref<SceneObject> hero = spawn("{name: Hero, model: Models/Hero/Standard}");
    for (const char* bone : {"**/Biped_Shadow:Head", "**/Biped_Shadow:LMiddle1", "**/Biped_Shadow:RMiddle1",
                             "**/WeaponWrapper/weapon/barrel", "**/barrel_short_distance", "**/barrel_long_distance"}) {
        EXPECT_TRUE(hero->findChild(bone)) << bone;
    }
    hero->find<ClipPlayer>()->play("run");
    runFrames(4);
    EXPECT_LT(hero->findChild("**/Shin_R")->position().z, -0.1f);
    EXPECT_GT(hero->findChild("**/Shin_L")->position().z, 0.1f);
}

TEST_F(ModelTest, MistakesAreNamed) {
    Content::addFile("Loop.yaml", "shapes: [{model: Loop}]");
    // A misspelt word must bring up the known one in quotes: bx names 'box', rusty names 'rust'.
    for (const auto& [yaml, complaint] : {std::pair{"shapes: [{bx: 1}]", "'box'"},
                                          {"shapes: [{box: 1, cone: 1, color: white}]", "exactly one"},
                                          {"shapes: [{box: 1, color: rusty}]", "'rust'"},
                                          {"shapes: [{lathe: [[1, 1]], color: white}]", "at least 2"},
                                          {"shapes: [{box: 1, color: white, repeat: {count: 0}}]", "count from 1"},
                                          {"shapes: [{model: Loop}]", "cycle"},
                                          {"bones: {A: {mirror: x, bones: {B: {mirror: x}}}}", "already inside"}}) {
        EXPECT_THAT([&] { build(yaml); }, testing::ThrowsMessage<DataError>(HasSubstr(complaint))) << yaml;
    }
}

}  // namespace
}  // namespace corvane
