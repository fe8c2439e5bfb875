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

}  // namespace
}  // namespace corvane
