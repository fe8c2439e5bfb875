#include "base/slots/base_building_small_components.h"
#include "base_support.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

using BaseSceneParts = BaseTest;

TEST_F(BaseSceneParts, AShownPanelCountsAndTheCountNeverFallsBelowNothing) {
    BaseController& base = enterBase();
    std::vector<bool> heard;
    base.OnUiPanelIsShownAction.add(&base, [&](bool shown) { heard.push_back(shown); });
    const Ref<SceneObject> panel = spawn("{name: Panel, active: false, BaseSetUiVisibilityStateOnEnableDisable: {}}");
    panel->setActive(true);
    EXPECT_EQ(base.NumberOfUiPanelIsShownAtTheMoment, 1);
    base.SetOnUiPanelIsShownAction(true);
    panel->setActive(false);
    base.SetOnUiPanelIsShownAction(false);
    base.SetOnUiPanelIsShownAction(false);
    EXPECT_EQ(base.NumberOfUiPanelIsShownAtTheMoment, 0);
    EXPECT_EQ(heard, (std::vector{true, true, true, false, false}));
}

TEST_F(BaseSceneParts, TheSceneDressesTheBaseAndItsScreens) {
    enterBase();
    EXPECT_EQ(globalShaderValues().getFloat("_FogRadius"), 32);
    EXPECT_EQ(globalShaderValues().getColor("_colorEdge"), Color(0.9f, 0.9f, 0.9f, 0));

    // The fog keeps with the camera as it slides, at its own depth along the view.
    SceneObject& camera = *SceneObject::findByName("BaseCamera");
    camera.setLocalPosition(camera.localPosition() + Vec3{3, 1, 0});
    runFrames();
    const Vec3 fog = SceneObject::findByName("Fog")->localPosition();
    EXPECT_EQ(fog, Vec3(camera.localPosition().x, camera.localPosition().y, 64));

    // The gauge takes its tint from the shared colour.
    EXPECT_EQ(SceneObject::findByName("Track")->find<Image>()->color(), Color::parse("#16213FE6").value());

    // A marker springs in from two and a half times its size as it appears.
    const Ref<SceneObject> marker = activity(0).SmallBuildIcon;
    marker->setActive(false);
    marker->setActive(true);
    runFrames();
    const float early = marker->findChild("Build")->localScale().x;
    EXPECT_GT(early, 1.5f);
    runSeconds(0.5f);
    EXPECT_NEAR(marker->findChild("Build")->localScale().x, 1, 0.05f);
}

// The building list's panel springs in each time the list opens once the base is unlocked; during the first visit the
// tutorial holds it still, so that the hand can point into it at once.
TEST_F(BaseSceneParts, TheBuildingListSpringsInOnlyOnceTheBaseIsUnlocked) {
    const auto panelScaleAfterOpening = [this] {
        select(0);
        // After the tutorial the selection opens the list by itself; during it the tutorial opens it.
        if (!SceneObject::findByName("BuildingList")) base().ShowBuildingsList();
        runFrames();
        const Ref<SceneObject> panel = SceneObject::findByName("BuildingList/Panel");
        return panel ? panel->localScale().x : 0.0f;
    };

    enterBase();
    runFrames(3);
    ASSERT_FALSE(base().GetTutorialSeen());
    EXPECT_FLOAT_EQ(panelScaleAfterOpening(), 1) << "the first visit shows the list as it stands";

    standing({});
    enterBase();
    EXPECT_GT(panelScaleAfterOpening(), 1.5f);
    runSeconds(0.5f);
    EXPECT_NEAR(SceneObject::findByName("BuildingList/Panel")->localScale().x, 1, 0.05f);
}

}  // namespace
}  // namespace corvane
