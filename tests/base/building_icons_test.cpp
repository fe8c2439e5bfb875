/*
 * Checks the component that photographs building prefabs into icon textures and hands them out by
 * type and level. The fixture registers the building configuration, spawns the component with its
 * list of prefabs and raises the scene-loaded signal by hand; the pictures then arrive over later
 * frames, so the tests poll icons() until the expected count is there. The camera is added
 * separately, because no picture is taken until it exists.
 */
#include "base/model/base_building_config.h"
#include "base/ui/base_building_rendered_textures.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

class BuildingIcons : public CatalogueTest {
protected:
    BuildingIcons() { addManager("BaseBuildingConfig"); }

    /// The mint twice, so that the first entry is the one found; the crate builder with only a small picture.
    Ref<BaseBuildingRenderedTextures> photographer() {
        spawn(R"({name: Photographer, BaseBuildingRenderedTextures: {
            RenderCameraPosition: {Position: [0, -400, -12]}, RenderObjectPosition: {Position: [0, -1, 12]},
            ListOfPrefabsToGenerateIconsFrom: [
                {BuildingType: BUILDING_STANDARD_C, BuildingPrefabLevel1Path: Prefabs/Base/Buildings/Mint/L1,
                 BuildingPrefabLevel2Path: Prefabs/Base/Buildings/Mint/L6},
                {BuildingType: BUILDING_STANDARD_C, BuildingPrefabLevel1Path: Prefabs/Base/Buildings/Mint/L2},
                {BuildingType: BUILDING_STANDARD_G, BuildingPrefabLevel1Path: Prefabs/Base/Buildings/Crates/L1},
                {BuildingType: BUILDING_STANDARD_A, BuildingPrefabLevel1Path: Prefabs/Base/Buildings/Armoury/L1}]}})");
        // Only the signal with the scene's name is raised here; the scene itself is not loaded, so
        // a test brings its own camera.
        Scenes::loaded()("BaseBuilding");
        return SceneObject::findByName("Photographer")->find<BaseBuildingRenderedTextures>();
    }
    static void addCamera() {
        const Ref<Camera> camera = SceneObject::create("BuildingsRenderToTexture")->add<Camera>();
        camera->lighting = Lighting::Studio;
        camera->backgroundColor = {0, 0, 0, 0};
    }
};

TEST_F(BuildingIcons, EachTypeHasOnePictureForTheSmallLevelsAndOneForTheLarge) {
    addCamera();
    const Ref<BaseBuildingRenderedTextures> icons = photographer();
    EXPECT_FALSE(icons->GetBuildingIconTexture(BUILDING_STANDARD_C, 1));
    // Four pictures come from the list: two for the mint's L1 and L6, one for the crates and one
    // for the armoury. The second mint entry adds none.
    ASSERT_TRUE(runUntil([&] { return icons->icons().size() == 4; }));

    const auto small = icons->GetBuildingIconTexture(BUILDING_STANDARD_C, 1);
    const auto large = icons->GetBuildingIconTexture(BUILDING_STANDARD_C, 4);
    ASSERT_TRUE(small && large);
    EXPECT_NE(small, large);
    for (const int level : {2, 3}) EXPECT_EQ(icons->GetBuildingIconTexture(BUILDING_STANDARD_C, level), small);
    for (const int level : {5, 6}) EXPECT_EQ(icons->GetBuildingIconTexture(BUILDING_STANDARD_C, level), large);
    for (const int level : {0, -1, 7}) EXPECT_FALSE(icons->GetBuildingIconTexture(BUILDING_STANDARD_C, level));
    // A type without a second prefab has no picture for the large levels; its small one does not
    // stand in.
    EXPECT_FALSE(icons->GetBuildingIconTexture(BUILDING_STANDARD_G, 5));
    EXPECT_FALSE(icons->GetBuildingIconTexture(BUILDING_STANDARD_B, 1));
    EXPECT_EQ(small->width(), 512);

    // The picture shows the building, not an empty frame, and the model is gone again.
    const PixelImage pixels = small->readPixels();
    int drawn = 0;
    // The background has alpha 0, so only the model can count. A step of 8 over a width of 512
    // gives 64 samples a row.
    for (int y = 0; y < pixels.height(); y += 8)
        for (int x = 0; x < pixels.width(); x += 8) drawn += pixels.at(x, y).a > 128;
    EXPECT_GT(drawn, 100);
    EXPECT_EQ(SceneObject::findByName("BuildingsRenderToTexture")->childCount(), 0);
}

TEST_F(BuildingIcons, ADisabledTypeIsNotPhotographed) {
    BaseBuildingConfig::Instance()->BuildingsConfiguration[0].Enabled = false;
    addCamera();
    const Ref<BaseBuildingRenderedTextures> icons = photographer();
    ASSERT_TRUE(runUntil([&] { return icons->icons().size() == 3; }));
    // Three pictures are also passed on the way to four, so the extra second shows that the count
    // stays there.
    runSeconds(1);
    EXPECT_EQ(icons->icons().size(), 3);
    EXPECT_FALSE(icons->GetBuildingIconTexture(BUILDING_STANDARD_A, 1));
}

TEST_F(BuildingIcons, AMissionDropsThePicturesAndTheNextSceneTakesThemAgain) {
    const Ref<BaseBuildingRenderedTextures> icons = photographer();
    runSeconds(0.5f);
    EXPECT_TRUE(icons->icons().empty()) << "waits for its camera";
    addCamera();
    ASSERT_TRUE(runUntil([&] { return icons->icons().size() == 4; }));

    Scenes::loaded()("gAmE");
    EXPECT_TRUE(icons->icons().empty());
    // The camera is still there, so it is the mission that keeps new pictures from being taken.
    runSeconds(0.5f);
    EXPECT_TRUE(icons->icons().empty());
    Scenes::loaded()("MainMenu");
    EXPECT_TRUE(runUntil([&] { return icons->icons().size() == 4; }));
}

}  // namespace
}  // namespace corvane
