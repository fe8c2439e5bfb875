/*
 * Builds small maps with the level generator and checks what ends up where: ground and wall
 * pieces, larger replacement pieces, the hero's and the objectives' markers, props, pickups and
 * the planet's ambience. The fixture supplies its own kit of templates and points the desert
 * planet's specs at an asset list that each test then fills. A test sets up assets and mission
 * first, calls build() with its settings and inspects the objects in the scene by name and
 * position. Since maps depend on the seed, some tests also check how many random draws are made.
 */
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_values.h"
#include "level/map/ambience.h"
#include "level/map/map_test.h"

namespace corvane {
namespace {

using namespace testing;
using enum SpawnType;

/// Only the border is wall: on the 16 x 16 map, cells 2 to 13 are open.
constexpr std::string_view kOpenField = "wallPercentage: 0, iterations: 0, replacementPercentage: 1, decoPercentage: 1";

class Generator : public MapTest {
protected:
    Generator() {
        // Entries inherit from one another: Edge is a Floor with its top closed, and Corner and
        // Corridor add one more closed side to Edge. Changing Floor or Edge therefore changes the
        // others too. Never has weight 0, so it is never drawn as a prop.
        Content::addFile("Test/Kit.yaml", R"(
entries:
  Floor: {from: Prefabs/Levels/Pieces/Floor, model: {from: Models/Terrain/Ground}}
  Edge: {from: Test/Kit/Floor, LevelPiece: {connections: {top: CLOSED}}}
  Corner: {from: Test/Kit/Edge, LevelPiece: {connections: {right: CLOSED}}}
  Corridor: {from: Test/Kit/Edge, LevelPiece: {connections: {bottom: CLOSED}}}
  Wall: {from: Prefabs/Levels/Pieces/Wall}
  Square: {LevelPiece: {width: 2, height: 2}}
  TooLong: {LevelPiece: {width: 1, height: 11}}
  Chip: {DecoPiece: {minColliderScale: 5}, SphereCollider: {}}
  Never: {DecoPiece: {weight: 0}}
  Coins: {CollectibleSpawn: {minSpawnCount: 2, maxSpawnCount: 2}}
  Rock:
    model: {shapes: [{box: [1, 4, 1], color: rust}]}
    SphereCollider: {}
    DecoPiece: {minScale: 2, maxScale: 2, minColliderScale: 5, childObjects: [Test/Kit/Chip], maxChildren: 2,
                maxChildDepth: 1, childDistance: 1})");
        // The file has to be added before the load below can find it.
        Content::addFile("Config/Levels/Test.yaml", "type: LevelAssets");
        specs.levelAssetsName = "Test";
        assets = Resources::load<LevelAssets>("Config/Levels/Test");
        assets->pieces = rows({"Floor", "Edge", "Corner", "Corridor", "Wall"});
    }

    static Ref<SceneObject> kit(const std::string& name) { return loadTemplate("Test/Kit/" + name); }
    // Rows made here name a template alone and keep the default limits on missions.
    static std::vector<PieceSpecs> rows(const std::vector<std::string>& names) {
        std::vector<PieceSpecs> result;
        for (const std::string& name : names) result.push_back({kit(name)});
        return result;
    }

    // Copies are recognised by the "(Clone)" added to the template's name, which keeps the
    // templates themselves out of the result.
    template <class T = LevelPiece>
    static std::vector<Ref<T>> copiesOf(const std::string& name) {
        std::vector<Ref<T>> copies = findEvery<T>();
        std::erase_if(copies, [&](const Ref<T>& copy) { return copy->object().name() != name + "(Clone)"; });
        return copies;
    }
    // Finds a piece only if its origin lies exactly on the cell. A 2 x 2 piece is centred between
    // cells, so no cell finds it, and the ground it covers comes back empty.
    static Ref<LevelPiece> pieceAt(Cell cell) {
        for (const Ref<LevelPiece>& piece : findEvery<LevelPiece>()) {
            if (piece->object().position() == Vec3(cell.x * kCell, 0, cell.y * kCell)) return piece;
        }
        return {};
    }

    // A reference into the shared configuration: what a test assigns here is what the generator
    // reads.
    LevelSpecs& specs = *LevelConfig::getSpecs(PlanetIds::PLANET_DESERT);
    AssetRef<LevelAssets> assets;
};

TEST_F(Generator, RowsAreOfferedFromTheirFirstMissionToTheirLast) {
    // Wall's last mission, 5, is included, a last mission of -1 means no end, and the row without
    // a template is skipped.
    assets->pieces = {{kit("Floor"), 3, -1}, {}, {kit("Wall"), 0, 5}};
    specs.LoadLevelAssets();
    const auto floor = kit("Floor")->find<LevelPiece>(), wall = kit("Wall")->find<LevelPiece>();

    EXPECT_THAT(specs.getPieces(2), ElementsAre(wall));
    EXPECT_THAT(specs.getPieces(3), ElementsAre(floor, wall));
    EXPECT_THAT(specs.getPieces(5), ElementsAre(floor, wall));
    EXPECT_THAT(specs.getPieces(6), ElementsAre(floor));
}

TEST_F(Generator, DecorationsAreDrawnForEvenWhenThePlanetHasNone) {
    specs.LoadLevelAssets();
    Random::seed(7);
    Random::range(0, 1000);
    const int second = Random::range(0, 1000);

    Random::seed(7);
    // The call uses up one draw although there is nothing to choose from, so the next number is
    // the second of the seed. Without that draw, giving a planet props would shift whatever is
    // drawn afterwards.
    EXPECT_THAT(specs.getDecos(0), IsEmpty());
    EXPECT_EQ(Random::range(0, 1000), second);
}

TEST_F(Generator, APlanetWithoutAssetsIsReportedAndNothingIsBuilt) {
    specs.levelAssetsName = "Missing";
    build();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("PLANET_DESERT")));
    EXPECT_THAT(generator->_spawns, IsEmpty());
}

TEST_F(Generator, TheSeedAloneDecidesTheMap) {
    mission->mapSize = {22, 22};
    setObjectiveCount(1);
    const auto mapOf = [&](int seed) {
        build("", seed);
        return std::pair(generator->getExplorableMap(), markers(SPAWN_OBJECTIVE));
    };
    // Seed 0 is built again after seed 1, which also shows that nothing of an earlier build
    // carries over into the next.
    const auto first = mapOf(0);
    EXPECT_FALSE(mapOf(1) == first);
    EXPECT_TRUE(mapOf(0) == first);
}

TEST_F(Generator, PiecesTurnTheirClosedSidesToTheWallsAndBuriedOnesAreDropped) {
    build(kOpenField);

    EXPECT_EQ(pieceAt({7, 13})->connections, Connections{.top = PieceConnection::CLOSED});
    // Edge is closed at its top, so it is turned a quarter to face the wall on the right. The
    // connections of the placed piece are given as they stand after the turn.
    EXPECT_EQ(pieceAt({13, 7})->connections, Connections{.right = PieceConnection::CLOSED});
    EXPECT_EQ(pieceAt({13, 7})->object().rotation() * Vec3::forward(), Vec3(1, 0, 0));
    EXPECT_EQ(pieceAt({7, 7})->object().name(), "Floor(Clone)");
    EXPECT_TRUE(pieceAt({1, 7})->connections.isSolid());
    // The border covers 256 - 144 = 112 cells, yet the parent of the corner piece has 51 children,
    // because walls buried among other walls are dropped.
    EXPECT_EQ(pieceAt({0, 0})->object().parent()->childCount(), 51);

    build("wallPercentage: 1, iterations: 0, openWidth: 2, openHeight: 2");
    EXPECT_TRUE(pieceAt({5, 2}));
    EXPECT_FALSE(pieceAt({2, 2}));
}

TEST_F(Generator, ACellThatNoPieceFitsGetsPlainFloor) {
    // Cell (2, 7) borders on the wall and needs a piece with one closed side, which neither Floor
    // nor Wall has.
    assets->pieces = rows({"Floor", "Wall"});
    build(kOpenField);
    EXPECT_TRUE(wasLogged("No piece was added to (2.0, 7.0). PANIC! Just fill it with a plane."));
    EXPECT_EQ(pieceAt({2, 7})->object().name(), "Floor(Clone)");
}

TEST_F(Generator, ThreeReplacementsArePlacedOrNone) {
    // Two rows are too few to make up the three replacements, so not even one is placed. With the
    // eight rows below, exactly three are.
    assets->replacements = rows({"Square", "Square"});
    build(kOpenField);
    EXPECT_THAT(copiesOf("Square"), IsEmpty());

    assets->replacements.resize(8, {kit("Square")});
    build(kOpenField);
    ASSERT_THAT(copiesOf("Square"), SizeIs(3));
    // The first plain ground is at (3, 3).
    EXPECT_EQ(copiesOf("Square")[0]->object().position(), Vec3(21, 0, 21));
    EXPECT_FALSE(pieceAt({4, 4}));
    EXPECT_FALSE(generator->hasSpace(4, 4, 2));
    EXPECT_TRUE(generator->hasSpace(5, 5, 2));
}

TEST_F(Generator, AReplacementNeedsRoomOnlyForTheSquareOfItsWidth) {
    // Plain ground runs from cell 3 to 12, ten cells in a column, too short for a height of 11.
    // The piece is placed all the same, because its width of 1 asks for a single free cell.
    assets->replacements = rows({"TooLong", "Square", "Square"});
    build(kOpenField);
    ASSERT_THAT(copiesOf("TooLong"), SizeIs(1));
    EXPECT_THAT(copiesOf("Square"), SizeIs(2));
}

TEST_F(Generator, AMissionsOwnPiecesOustReplacementsAndMayOverhangTheMap) {
    assets->replacements = rows({"Square", "Square", "Square"});
    const auto piece = kit("TooLong")->find<LevelPiece>();
    // Offsets count from the centre cell (8, 8). The first piece starts at (5, 10) and runs 11
    // cells up to row 20, beyond the map's last row 15; its centre, row 15, is at z = 90. The
    // empty row in the middle is reported and skipped.
    mission->levelPieces = {{piece, {-3, 2}, 180, true}, {}, {piece, {3, -12}, -1, false}};
    build(kOpenField);

    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no template")));
    EXPECT_THAT(copiesOf("Square"), IsEmpty());
    ASSERT_THAT(copiesOf("TooLong"), SizeIs(2));
    EXPECT_EQ(copiesOf("TooLong")[0]->object().position(), Vec3(30, 0, 90));
    // The first piece has its flag set and the ground beneath it is gone. The second, with the
    // flag off, lies over ground that stays.
    EXPECT_FALSE(pieceAt({5, 11}));
    EXPECT_TRUE(pieceAt({11, 4}));
}

TEST_F(Generator, TheHeroStartsInTheCentreUnlessTheMissionFixesHisPlace) {
    build(kOpenField);
    EXPECT_THAT(markers(SPAWN_PLAYER), ElementsAre(Vec3(48, 0, 48)));

    // The entry with 0 places the hero, although it stands second in the list. Its cell (10, 12)
    // becomes (60, 0, 72).
    mission->spawnPositions = {{{4, 4}, 1}, {{10, 12}, 0}};
    build(kOpenField);
    EXPECT_THAT(markers(SPAWN_PLAYER), ElementsAre(Vec3(60, 0, 72)));
    EXPECT_TRUE(SceneObject::findByName("Spawn_SPAWN_PLAYER_10_12"));
}

TEST_F(Generator, ObjectivesKeepFiveCellsFromTheHeroAndFromEachOther) {
    mission->mapSize = {22, 22};
    setObjectiveCount(4);
    build(kOpenField);

    // Five markers: the hero's and one for each of the four objectives.
    ASSERT_THAT(generator->_spawns, SizeIs(5));
    for (const Ref<SpawnPosition>& a : generator->_spawns) {
        for (const Ref<SpawnPosition>& b : generator->_spawns) {
            if (a != b) EXPECT_GE(distance(a->object().position(), b->object().position()), 5 * kCell);
        }
    }
}

TEST_F(Generator, ObjectivesThatFindNoRoomAreStillCreatedAndCanBeReached) {
    setObjectiveCount(5);
    // A group that scatters nothing is still needed, because paths are laid only for a map with
    // props, and heroCanWalkTo relies on them.
    assets->decoGroups = {{rows({"Never"})}};
    build("wallPercentage: 1, iterations: 0, openWidth: 2, openHeight: 2, decoPercentage: 0");

    EXPECT_THAT(takeErrors(), ElementsAre("No more positions left for quests spawns."));
    // Without a marker an objective would stand at the origin, in the map's outer wall, and the mission could not be
    // won on this seed ever again.
    EXPECT_FALSE(heroCanWalkTo({}));
    for (const Objective& objective : mission->Objectives) EXPECT_TRUE(objective.ObjectiveObject);
    const std::vector<Vec3> places = markers(SPAWN_OBJECTIVE);
    EXPECT_THAT(places, SizeIs(5));
    for (const Vec3 place : places) {
        EXPECT_TRUE(heroCanWalkTo(place));
        // No two objectives may share a spot, even when they had to be squeezed in.
        EXPECT_EQ(std::ranges::count(places, place), 1);
    }
}

TEST_F(Generator, FreeGroundKeepsClearOfWallsTheHeroAndObstacles) {
    build(kOpenField);
    // Of the cells 4 to 11, only these lie five cells from the hero at (8, 8) and three from his mark.
    const Vec3 blocked{24, 0, 24};
    // Five cells qualify by distance. Of the corners, (11, 11) is out at about 4.24 cells from the
    // hero, while (4, 4) at 5.66 is far enough. The two boxes then block (4, 4) and (4, 11), which
    // leaves these three.
    std::vector<Vec3> free{{24, 0, 30}, {30, 0, 24}, {66, 0, 24}};
    spawn("{at: [25, 1, 24], BoxCollider: {}}");
    // The ground must be the first thing that the cast meets, whatever layer the thing is on.
    spawn("{layer: Ignore Raycast, at: [24, 1, 66], BoxCollider: {}}");
    EXPECT_EQ(generator->getSpawns(2, 5), free);
    // With a margin of 1 the cells start at 3 instead of 4, so (3, 3), at 18, joins the list. The
    // blocked cell stays out.
    EXPECT_THAT(generator->getSpawns(1, 5), AllOf(Contains(Vec3(18, 0, 18)), Not(Contains(blocked))));
}

TEST_F(Generator, PropsGetChildrenOfHalfTheirSizeAndOnlyTheyKeepTheirColliders) {
    assets->decoGroups = {{rows({"Never", "Rock"})}};
    build(kOpenField);

    // The 10 x 10 cells off the walls, less the 5 x 5 around the hero.
    ASSERT_THAT(copiesOf<DecoPiece>("Rock"), SizeIs(75));
    // Two chips for each of the 75 rocks.
    ASSERT_THAT(copiesOf<DecoPiece>("Chip"), SizeIs(150));
    const SceneObject& rock = copiesOf<DecoPiece>("Rock")[0]->object();
    const SceneObject& chip = copiesOf<DecoPiece>("Chip")[0]->object();
    EXPECT_NEAR(distance(rock.position(), chip.position()), 1, 1e-4);
    // The rock has scale 2, and half of that is 1.
    EXPECT_EQ(chip.localScale(), Vec3::one());
    EXPECT_TRUE(rock.find<Collider>()->isEnabled());
    EXPECT_FALSE(chip.find<Collider>()->isEnabled());
    // A cell with a prop on it no longer counts as free.
    EXPECT_FALSE(generator->hasSpace(3, 3, 1));

    const Bounds bounds = rock.find<MeshRenderer>()->sharedMesh()->bounds();
    EXPECT_EQ(bounds.size(), Vec3(5, 5.5f, 5));
    EXPECT_EQ(bounds.center, Vec3(0, -0.75f, 0));
}

// Each child to come draws its angle, even when the prop has none to place or the spot is off the map.
TEST_F(Generator, APropWithoutChildrenToPlaceStillDrawsTheirAngles) {
    Content::addFile("Test/Props.yaml", R"(
entries:
  Bare: {DecoPiece: {maxChildren: 2, maxChildDepth: 1, childDistance: 1}}
  Far: {DecoPiece: {childObjects: [Test/Kit/Chip], maxChildren: 2, maxChildDepth: 1, childDistance: 1000}}
  Lone: {DecoPiece: {maxChildDepth: 1}})");
    // The props' rotations serve as a trace of the random sequence: one draw more or less per prop
    // changes the turns of those that follow.
    const auto turnsOf = [&](const std::string& name) {
        assets->decoGroups = {{std::vector<PieceSpecs>{{loadTemplate("Test/Props/" + name)}}}};
        build(kOpenField);
        std::vector<Quat> turns;
        for (const Ref<DecoPiece>& prop : copiesOf<DecoPiece>(name)) turns.push_back(prop->object().rotation());
        return turns;
    };
    const std::vector<Quat> bare = turnsOf("Bare");
    ASSERT_THAT(bare, SizeIs(75));
    // Bare has no child templates and Far's spots are off the map, yet both draw the two angles
    // they ask for. Lone sets no maxChildren, so its sequence runs differently.
    EXPECT_EQ(bare, turnsOf("Far"));
    EXPECT_NE(bare, turnsOf("Lone"));
}

TEST_F(Generator, ABossGetsAQuarterOfTheProps) {
    constexpr int kFirstBoss = 2;
    assets->decoGroups = {{rows({"Chip"})}};
    // The quarter is 199 / 4 = 49 in whole numbers, and the tolerance accepts 29 to 69 chips,
    // since chance decides which props stay.
    build(kOpenField, kFirstBoss);
    // The boss map has 14 x 16 - 25 cells for props.
    EXPECT_NEAR(copiesOf<DecoPiece>("Chip").size(), 199 / 4, 20);
}

TEST_F(Generator, AMapWithoutPropsGetsNoPaths) {
    build(kOpenField);
    EXPECT_FALSE(heroCanWalkTo({24, 0, 24}));

    // A group of props that scatters none still lays them.
    assets->decoGroups = {{rows({"Never"})}};
    build("wallPercentage: 0, iterations: 0, decoPercentage: 0");
    EXPECT_TRUE(heroCanWalkTo({24, 0, 24}));
}

TEST_F(Generator, PickupsAreScatteredOnlyOnRequest) {
    assets->collectibles = rows({"Coins"});
    build("wallPercentage: 0, iterations: 0, collectiblePercentage: 1");
    const SceneObject& decos = *SceneObject::findByName("Decos");
    // The build places no pickups even at a percentage of 1; they come with the separate call
    // below.
    EXPECT_EQ(decos.childCount(), 0);

    generator->generateCollectibles();
    // Two coins on each of the 8 x 8 cells from 4 to 11, the cells around the hero included.
    EXPECT_EQ(decos.childCount(), 2 * 8 * 8);
}

TEST_F(Generator, ThePlanetSetsTheBackgroundTheSoundAndAFogThatFollowsTheHero) {
    assets->fog = {{.fogEdge = Color::cyan(), .fogRadius = 17}};
    assets->ambientEffects = {{kit("Never"), specs.calmMusic}};
    build(kOpenField);

    EXPECT_EQ(SceneObject::findByName("Camera")->find<Camera>()->backgroundColor, specs.backgroundColor);
    EXPECT_TRUE(generator->find<SoundSource>()->isPlaying());
    EXPECT_THAT(copiesOf<DecoPiece>("Never"), SizeIs(1));
    EXPECT_EQ(globalShaderValues().getColor("_colorEdge"), Color::cyan());
    EXPECT_EQ(globalShaderValues().getFloat("_FogRadius"), 17);
    // The specs let go of the loaded assets once the map is built.
    EXPECT_FALSE(specs.levelAssets);

    SceneObject::findByName("Hero")->setPosition({9, 0, 4});
    // The fog's centre is passed to the shaders as the game runs, so a frame has to go by after
    // the hero has moved.
    runFrames();
    EXPECT_EQ(globalShaderValues().getVector("_playerpos"), Vec4(9, 0, 4, 0));
}

TEST_F(Generator, FacesTurnedFromTheCameraAreStrippedOnlyAfterTheCommand) {
    // Each call works on a new rock, because culling changes the mesh. A box has 6 faces of 2
    // triangles, 12 in all.
    const auto trianglesLeft = [&](Vec3 cameraFacing) {
        const Ref<SceneObject> rock = instantiate(kit("Rock"));
        BackfaceCullingUtility::CullBackFacingTriangles(*rock, cameraFacing);
        return rock->find<MeshRenderer>()->sharedMesh()->indices().size() / 3;
    };
    EXPECT_EQ(trianglesLeft(Vec3::up()), 12u);

    BackfaceCullingUtility::ToggleCullingEnabled();
    // The far side is 120 degrees from the first direction and 100 from the second; the underside goes in both.
    EXPECT_EQ(trianglesLeft({0.5f, 0.866f, 0}), 8u);
    EXPECT_EQ(trianglesLeft({0.174f, 0.985f, 0}), 10u);

    const Ref<SceneObject> floor = instantiate(kit("Floor"));
    BackfaceCullingUtility::CullBackFacingTriangles(*floor, Vec3::up());
    // This counts indices, not triangles: 150 make 50 triangles.
    EXPECT_EQ(floor->find<MeshRenderer>()->sharedMesh()->indices().size(), 150u);
}

}  // namespace
}  // namespace corvane
