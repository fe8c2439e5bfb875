/*
 * Exercises the level-building tools: a two-key dictionary, terrain streaming, mesh combining and
 * welding, heightmap work and timed lava splashes. The scene tests share one fixture, spawn
 * components from short YAML text, run frames or seconds so that these can act, and then inspect
 * the resulting objects, often by name. Parts made by the fixture have two triangles apiece, so
 * the triangle counts of the merged meshes tell how many parts went into them.
 */
#include <array>
#include <set>

#include "engine/core/random.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_scenery.h"
#include "level/pickups/collectible_spawn.h"
#include "level/tools/mesh_combiners.h"
#include "level/tools/mesh_tools.h"
#include "level/tools/terrain_generator.h"
#include "level/tools/terrain_streamers.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DoubleKeyDictionaries, ReplaceAndWalkByPairs) {
    DoubleKeyDictionary<int, int, int> map;
    map.Add(1, 2, 7);
    map.Add(5, 6, 8);
    map.Add(1, 3, 9);
    // The pair 1, 2 is in the map already, so this replaces its 7 with 0 and adds no fourth entry.
    // The walk goes by first key and then by second, not by order of adding.
    map.Add(1, 2, 0);
    std::vector<std::string> entries;
    for (const auto entry : map) entries.push_back(entry.ToString());
    EXPECT_THAT(entries, ElementsAre("1 - 2 - 0", "1 - 3 - 9", "5 - 6 - 8"));
    EXPECT_FALSE(map.ContainsKey(1, 6));
    EXPECT_THROW(map.Item(1, 6), std::out_of_range);
}

// Equals needs the same first keys on both sides, and under each of them every second key of mine
// must exist in theirs. The value, however, may sit at another second key there: {1, 1, 5} matches
// {1, 1, 7}, {1, 2, 5}, since 1, 1 exists and 5 is found at 1, 2. Extra second keys in theirs are
// accepted, so swapping the sides can change the answer.
TEST(DoubleKeyDictionaries, CompareOneWayAndFindEachValueAnywhereUnderItsFirstKey) {
    using Map = DoubleKeyDictionary<int, int, int>;
    const auto make = [](std::initializer_list<std::array<int, 3>> entries) {
        Map map;
        for (const auto& [key1, key2, value] : entries) map.Add(key1, key2, value);
        return map;
    };
    struct Case {
        Map mine;
        Map theirs;
        bool equal;
    };
    const std::vector<Case> cases{
        {Map(), Map(), true},
        {make({{1, 1, 5}}), make({{1, 1, 7}, {1, 2, 5}}), true},
        {make({{1, 1, 7}, {1, 2, 5}}), make({{1, 1, 5}}), false},
        {make({{1, 2, 0}, {1, 3, 9}}), make({{1, 2, 9}, {1, 3, 0}}), true},
        {make({{1, 2, 0}}), make({{1, 2, 0}, {5, 6, 8}}), false},
        {make({{1, 2, 0}}), make({{1, 3, 0}}), false},
        {make({{1, 2, 0}}), make({{4, 2, 0}}), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].mine.Equals(cases[i].theirs), cases[i].equal) << i;
}

class LevelTools : public EngineTest {
protected:
    /// Gives the followed object.
    Ref<SceneObject> stream(std::string_view type, std::string_view settings = "") {
        // Doubled braces are literal ones to fmt. Without settings the map ends in a comma, which
        // YAML allows in its flow style.
        return spawn(fmt::format(
                         "{{children: [{{name: Walker}}, {{name: Tile, active: false}}], {}: {{playerObject: ./Walker, "
                         "referenceTerrain: ., TileTemplate: ./Tile, TerrainSize: 10, {}}}}}",
                         type, settings))
            ->findChild("Walker");
    }
    static Ref<MeshRenderer> addMesh(SceneObject& parent, std::size_t vertexCount,
                                     std::vector<SubMesh> subMeshes = {}) {
        const AssetRef<Mesh> mesh = makeAsset<Mesh>("Part");
        // The indices reach up to vertex 2, so vertexCount has to be at least 3. The default
        // vertices will do because the tests count and do not look at shapes.
        mesh->setGeometry(std::vector<Vertex>(vertexCount), {0, 1, 2, 2, 1, 0}, std::move(subMeshes));
        const Ref<MeshRenderer> renderer = SceneObject::create("Part", parent)->add<MeshRenderer>();
        renderer->setMesh(mesh);
        return renderer;
    }
    static std::vector<int> mergedTriangles() {
        std::vector<int> counts;
        for (const Ref<SceneObject>& merged : SceneObject::findAllByName("Combined mesh")) {
            counts.push_back(merged->find<MeshRenderer>()->sharedMesh()->triangleCount());
        }
        // Sorted so that no test depends on the order in which the merged objects are found.
        std::ranges::sort(counts);
        return counts;
    }
};

TEST_F(LevelTools, PooledTilesCoverTheSquareAlsoOnTheWayBack) {
    const Ref<SceneObject> walker = stream("TerrainManager");
    // Tiles are 10 wide, and a walker halfway between two centres goes to the even one: 5 is 0.5
    // tiles and gives 0, while 15 is 1.5 and gives 2. The last two steps turn back, so tiles moved
    // east have to return.
    for (const auto& [x, centre] :
         {std::pair{5.0f, 0.0f}, {10.0f, 10.0f}, {15.0f, 20.0f}, {0.0f, 0.0f}, {10.0f, 10.0f}}) {
        walker->setPosition({x, 0, 0});
        runFrames(1);
        // Two tiles on one spot fall together in the set, so nine entries mean a full square of
        // three by three. Its first entry is the corner with the least x and z.
        std::set<std::pair<float, float>> covered;
        for (const Ref<SceneObject>& tile : SceneObject::findAllByName("Tile(Clone)")) {
            covered.emplace(tile->position().x, tile->position().z);
        }
        ASSERT_EQ(covered.size(), 9u) << x;
        EXPECT_EQ(*covered.begin(), std::pair(centre - 10, -10.0f));
    }
}

TEST_F(LevelTools, ATilePoolThatIsTooSmallSaysSo) {
    // The square needs nine tiles, so a pool of eight leaves one place unfilled and a single
    // error.
    stream("TerrainManager", "TERRAIN_BUFFER_COUNT: 8");
    runFrames(1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No more tiles, failing...")));
}

TEST_F(LevelTools, CachedTilesAreSwitchedOffAndUsedAgain) {
    const Ref<SceneObject> walker = stream("TerrainCacheManager");
    runFrames(1);
    const Ref<SceneObject> east = SceneObject::findByName("Terrain [1.0]");
    // The cached tiles are numbered by rounding down: -0.1 lies on tile -1, which wants columns -2
    // to 0, and column 1 is switched off. A name holds column and row, so Terrain [-2.1] stands at
    // x = -20, z = 10.
    walker->setPosition({-0.1f, 0, 0});
    runFrames(1);
    EXPECT_FALSE(east->isActive());
    EXPECT_EQ(SceneObject::findByName("Terrain [-2.1]")->position(), (Vec3{-20, 0, 10}));
    // Back over tile 0, column 1 is wanted again. The reference still points to the first object,
    // so its being active proves reuse.
    walker->setPosition({9, 0, 0});
    runFrames(1);
    EXPECT_TRUE(east->isActive());
}

TEST_F(LevelTools, MeshCombineKeepsEverySubMeshAndEveryMaterial) {
    const Ref<SceneObject> combiner = spawn("MeshCombine: {}");
    addMesh(*combiner, 3, {{0, 3}, {3, 3}});
    // A renderer without a mesh still brings its material, which gets an empty merged child.
    SceneObject::create("Empty", combiner)->add<MeshRenderer>()->setMaterial(makeAsset<Material>("Bare"));
    runFrames(1);
    EXPECT_THAT(mergedTriangles(), ElementsAre(0, 2));
    EXPECT_FALSE(SceneObject::findByName("Part")->find<MeshRenderer>()->isEnabled());
}

TEST_F(LevelTools, CombiningSplitsAtTheVertexLimitSparesPickupsAndCanBeUndone) {
    const Ref<SceneObject> rocks = spawn(
        "{name: Rocks, CombineChildrenPrime: {combineOnStart: true, frameToWait: 3, addMeshColliderAfter: true}}");
    for (const std::size_t vertices : {30000, 30000, 10000, 70000}) addMesh(*rocks, vertices);
    const Ref<SceneObject> pickups = SceneObject::create("Pickups", rocks);
    // Even a disabled CollectibleSpawn keeps the mesh below it out of the merge, with its renderer
    // left on.
    pickups->add<CollectibleSpawn>()->setEnabled(false);
    addMesh(*pickups, 3);
    runFrames(2);
    EXPECT_THAT(mergedTriangles(), ElementsAre());
    runFrames(3);
    // The first two parts share a mesh of 60000 vertices and four triangles. Another 10000 would
    // pass the limit, so the third part starts a new mesh, and the part of 70000 gets one to
    // itself along with the error about too many vertices.
    EXPECT_THAT(mergedTriangles(), ElementsAre(2, 2, 4));
    EXPECT_EQ(SceneObject::findByName("Rocks(Combine)")->findInChildren<MeshCollider>()->object().layer(), 26);
    EXPECT_TRUE(pickups->findInChildren<MeshRenderer>()->isEnabled());

    CombineChildrenPrime& combiner = *rocks->find<CombineChildrenPrime>();
    // The rocks are combined already, so this call merges nothing and logs an error. The first
    // revert removes the merged meshes and switches the sources on again; the second finds nothing
    // to undo and logs another.
    combiner.Combine();
    combiner.RevertCombine();
    combiner.RevertCombine();
    EXPECT_THAT(mergedTriangles(), ElementsAre());
    EXPECT_TRUE(rocks->findInChildren<MeshRenderer>()->isEnabled());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("too many vertices"), HasSubstr("already combined"),
                                          HasSubstr("not combined yet")));
}

TEST_F(LevelTools, CombiningEverythingBelowLeavesTheWorkToEachCombiner) {
    const Ref<SceneObject> cliffs = spawn(R"({name: Cliffs, CombineChildrenPrime: {}, children: [
        {name: Ground, CombineChildrenPrime: {destroyAfterOptimized: true}},
        {name: Rocks, CombineChildrenPrime: {combineOnStart: true, frameToWait: 1, destroyAfterOptimized: true}}]})");
    const Ref<MeshRenderer> own = addMesh(*cliffs, 3);
    const Ref<MeshRenderer> ground = addMesh(*cliffs->findChild("Ground"), 3);
    ground->setMaterial(makeAsset<Material>("planetGroundMaterial"));
    const Ref<MeshRenderer> hidden = addMesh(*cliffs->findChild("Ground"), 3);
    hidden->setEnabled(false);
    const Ref<MeshRenderer> rock = addMesh(*cliffs->findChild("Rocks"), 3);
    runFrames(3);
    EXPECT_FALSE(rock) << "A combiner that starts by itself destroys its sources once its frame is over";
    ASSERT_TRUE(SceneObject::findByName("Rocks(Combine)"));

    // Ground is merged by this call. Rocks has been merged before, so its combiner logs the error
    // checked below, and the two counts of 2 are one part from each. Cliffs passes the work on and
    // leaves its own mesh visible.
    cliffs->find<CombineChildrenPrime>()->CombineAllChilds();
    EXPECT_FALSE(ground) << "One called directly destroys them at once";
    EXPECT_TRUE(hidden && !hidden->isEnabled());
    EXPECT_EQ(SceneObject::findByName("Ground(Combine)")->findInChildren<MeshRenderer>()->object().layer(), 8);
    EXPECT_FALSE(SceneObject::findByName("Cliffs(Combine)"));
    EXPECT_TRUE(own->isEnabled());
    EXPECT_FALSE(cliffs->find<CombineChildrenPrime>()->isEnabled());
    EXPECT_THAT(mergedTriangles(), ElementsAre(2, 2));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("already combined")));
}

TEST_F(LevelTools, CombiningByHandKeepsWhatStandsBelowADestroyedSourceAndIsUndoneByName) {
    const Ref<SceneObject> outpost =
        spawn("{scale: 2, children: [{name: Outpost, scale: 3, CombineChildrenPrime: {destroyAfterOptimized: true}}]}")
            ->findChild("Outpost");
    CombineChildrenPrime& combiner = *outpost->find<CombineChildrenPrime>();
    const Ref<MeshRenderer> wall = addMesh(*outpost, 3);
    wall->setMaterial(makeAsset<Material>("planetGroundMaterial"));
    addMesh(wall->object(), 3)->setMaterial(wall->sharedMaterial());

    combiner.Combine();
    EXPECT_FALSE(wall);
    EXPECT_THAT(mergedTriangles(), ElementsAre(4)) << "The part on the wall is merged before the wall goes";
    const Ref<SceneObject> holder = SceneObject::findByName("Outpost(Combine)");
    // The holder takes over the local scale of 3, not the 6 that Outpost has in the world under a
    // parent of scale 2.
    EXPECT_EQ(holder->localScale(), Vec3::one() * 3);
    const Ref<MeshRenderer> merged = holder->findInChildren<MeshRenderer>();
    EXPECT_EQ(merged->sharedMaterial()->name(), "planetGroundMaterial (Instance)");
    EXPECT_EQ(merged->object().layer(), 8);
    EXPECT_TRUE(merged->findInParents<StaticScenery>());

    // The revert goes by name, not by a record of what was merged: this later object is destroyed
    // for being called Combined mesh. It also switches on a renderer that was off before.
    const Ref<MeshRenderer> leftOver = addMesh(*outpost, 3);
    leftOver->object().setName("Combined mesh");
    const Ref<MeshRenderer> hidden = addMesh(*outpost, 3);
    hidden->setEnabled(false);
    combiner.RevertCombine();
    EXPECT_FALSE(leftOver);
    EXPECT_TRUE(hidden->isEnabled());
    EXPECT_THAT(mergedTriangles(), ElementsAre());
}

TEST_F(LevelTools, TerrainDataCopiesAllButTheGroundItself) {
    const AssetRef<TerrainData> from = makeAsset<TerrainData>("From");
    from->detailResolution = 64;
    from->detailResolutionPerPatch = 16;
    from->setHeightmapResolution(65);
    from->setSplatMapResolution(20);
    from->baseMapResolution = 256;
    from->size = {10, 4, 12};
    from->splatLayers.resize(3);
    from->setHeights({{1}});
    const AssetRef<TerrainData> to = makeAsset<TerrainData>("To");
    // Heights of its own let the 0 below prove a reset: neither this 0.5 nor the source's 1 may
    // remain.
    to->setHeights({{0.5f}});

    TerrainManager::CopyTerrainDataFromTo(*from, *to);
    EXPECT_EQ(to->detailResolution, 64);
    // Unlike its neighbours, this setting does not follow the source, which holds 16.
    EXPECT_EQ(to->detailResolutionPerPatch, 8);
    EXPECT_EQ(to->heightmapResolution(), 65);
    EXPECT_EQ(to->splatMapResolution(), 20);
    EXPECT_EQ(to->baseMapResolution, 256);
    EXPECT_EQ(to->size, (Vec3{10, 4, 12}));
    EXPECT_EQ(to->splatLayers.size(), 3u);
    EXPECT_EQ(to->heightAt(0, 0), 0);
}

TEST_F(LevelTools, WeldingJoinsTheCornersThatTwoTrianglesShare) {
    Mesh mesh;
    mesh.addTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    mesh.addTriangle({1, 0, 0}, {0, 0, 1}, {1, 0, 1});
    // Corners are joined when they lie closer than the threshold, so with 0 not even two on the
    // same spot qualify.
    spawn("MeshTools: {threshold: 0, bucketStep: 0.3}")->find<MeshTools>()->AutoWeld(mesh);
    EXPECT_EQ(mesh.vertices().size(), 6u);
    spawn("MeshTools: {threshold: 0.01, bucketStep: 0.3}")->find<MeshTools>()->AutoWeld(mesh);
    // The second triangle starts on the spots of vertices 2 and 1; its last corner is new and
    // becomes 3, which makes four vertices in all.
    EXPECT_THAT(mesh.indices(), ElementsAre(0, 1, 2, 2, 1, 3));

    // Buckets of no size would make a grid without end.
    spawn("MeshTools: {threshold: 0.01, bucketStep: 0}")->find<MeshTools>()->AutoWeld(mesh);
    EXPECT_EQ(mesh.vertices().size(), 4u);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bucketStep")));
}

TEST_F(LevelTools, HeightmapsAreSmoothedAndPaddedUpToALimit) {
    using Heights = TerrainGenerator::Heights;
    // A new sample goes between neighbours, so a side of 2 becomes 3. On an edge it is the mean of
    // two samples, here 0.5, and in the middle the mean of four, 1 / 4 = 0.25. A single sample has
    // no neighbour and comes back as it is.
    EXPECT_EQ(TerrainGenerator::smoothenTerrain({{0, 0}, {1, 0}}),
              (Heights{{0, 0, 0}, {0.5f, 0.25f, 0}, {1, 0.5f, 0}}));
    EXPECT_EQ(TerrainGenerator::smoothenTerrain({{0.5f}}), Heights{{0.5f}});
    // The four corners are added one after the other, which rounds differently from adding them in two pairs.
    EXPECT_EQ(TerrainGenerator::smoothenTerrain({{0.1f, 0.1f}, {0.1f, 0.15f}})[1][1], 0.112500004f);
    // The draw after the padding must equal the one that follows 128 * 128 - 33 * 33 = 15295 draws
    // from the same seed. One draw more or less would shift everything drawn later.
    Random::seed(7);
    const Heights padded = TerrainGenerator::addTerrainPadding(Heights(33, std::vector<float>(33, 1)));
    const float next = Random::value();
    Random::seed(7);
    for (int sample = 0; sample < 128 * 128 - 33 * 33; ++sample) Random::value();
    EXPECT_EQ(Random::value(), next) << "One draw for each sample around the source, and none for the source";
    ASSERT_EQ(padded.size(), 128u);
    // The source's 33 samples lie at 48 to 80 both ways and keep their 1, while the samples just
    // outside reach 0.5 at most.
    EXPECT_EQ(padded[48][48] + padded[80][80], 2);
    EXPECT_LE(std::max(padded[47][48], padded[80][81]), 0.5f);
    EXPECT_EQ(TerrainGenerator::addTerrainPadding(Heights(128, {0})).size(), 256u);
    EXPECT_TRUE(TerrainGenerator::addTerrainPadding(Heights(1024, {0})).empty());
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(LevelTools, TerrainIsPaintedByHeightAndWallsBecomeSteps) {
    TerrainGenerator& generator =
        *spawn("TerrainGenerator: {splatTextures: [none, none, none, none]}")->find<TerrainGenerator>();
    const Ref<Terrain> terrain =
        generator.generateTerrainObject(TerrainGenerator::Heights(4, std::vector<float>(4, 0.75f)));
    EXPECT_EQ(terrain->data()->size, (Vec3{3, 8, 3}));
    EXPECT_THAT(terrain->data()->splatWeightsAt(0, 0), ElementsAre(0.5f, 0.25f, 0.25f, 0));

    generator.generateTerrainMesh({{0, 0}, {3, 0}});
    const Mesh& walls = *generator.find<MeshCollider>()->mesh();
    // Vertices go row by row, two to a row here, so vertex 2 is row 1, column 0, the cell that
    // holds 3. Rows run along x, 10 apart.
    EXPECT_EQ(walls.vertices()[2].position, (Vec3{10, 5, 0}));
    EXPECT_THAT(walls.indices(), ElementsAre(1, 2, 0, 1, 3, 2));

    // The scale takes the grid's size first and the row or column after: the other order rounds 2.1 up here.
    generator.generateTerrainMesh(TerrainGenerator::Walls(7, std::vector<int>(7, 0)));
    const Vec2 uv = generator.find<MeshCollider>()->mesh()->vertices()[3 * 7 + 3].uv;
    EXPECT_EQ(uv.x, 2.0999999f);
    EXPECT_EQ(uv.y, 2.0999999f);
}

TEST_F(LevelTools, LavaSplashesOnlyAfterItsDelay) {
    spawn(
        "{VFX_lavaSplashGenerator: {lavaSplashEffect: [./Splash], minDelay: 2, maxDelay: 3}, "
        "children: [{name: Splash, active: false, ParticleSystem: {}}]}");
    // Splash exists from the start but is inactive, and findByName passes over inactive objects,
    // so finding it means that it was switched on. The wait has to end between 1.9 and 2.2
    // seconds, close to minDelay.
    runSeconds(1.9f);
    EXPECT_FALSE(SceneObject::findByName("Splash"));
    runSeconds(0.3f);
    EXPECT_TRUE(SceneObject::findByName("Splash"));
}

}  // namespace

}  // namespace corvane
