#include "devtools/console/debug_hooks.h"

#include "devtools/console/ad_test_mediation.h"
#include "devtools/console/debug_canvas_handler.h"
#include "devtools/console/qa_automation_hooks.h"
#include "devtools/console/qa_automation_sdk.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "shop/ads/tolv_ads.h"
#include "skills/gear/skill_config.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class DebugHooks : public GameTest {
protected:
    void note(const std::string& text) { heard.push_back(text); }

    std::vector<std::string> heard;
};

TEST_F(DebugHooks, EachPressOfUnlockItemsGivesEveryGearItemACard) {
    const Ref<DebugCanvasHandler> canvas = spawnWith<DebugCanvasHandler>();
    const SkillSpecs& first = SkillConfig::getSpecsList().front();
    const int before = hub().getTokenCount(first.name);
    canvas->unlockItems();
    canvas->unlockItems();
    EXPECT_EQ(hub().getTokenCount(first.name), before + 2);
}

TEST_F(DebugHooks, LevelUpGivesExactlyOneLevel) {
    const Ref<DebugCanvasHandler> canvas = spawnWith<DebugCanvasHandler>();
    const int level = hub().getPlayerLevel();
    canvas->levelUp();
    EXPECT_EQ(hub().getPlayerLevel(), level + 1);
}

TEST_F(DebugHooks, QaAutomationObjectsGoAtOnceAndItsKitAnswersAsAbsent) {
    const Ref<SceneObject> enabler = spawn("{name: Enabler, TolvRATEnabler: {}}");
    const Ref<SceneObject> manager = spawn("{name: Manager, VELTAManager: {}}");
    runFrames();
    EXPECT_FALSE(enabler);
    EXPECT_FALSE(manager);

    velta::VELTASDK::Initialize("Space Corvane", "1");
    EXPECT_FALSE(velta::VELTASDK::IsInitialized());
    EXPECT_EQ(&velta::VELTASDK::AddEvent("start").AddParam("a", "b"), &velta::AnalyticsEventNull::shared());

    const velta::ExecCommandResult failed(velta::ResponseCodes::ERROR_UNKNOWN, "no");
    EXPECT_EQ(failed.ErrorMessage, "no");
    EXPECT_EQ(failed.Response, "");
    EXPECT_EQ(velta::ExecCommandResult::Success().Response, "Success");
    EXPECT_EQ(velta::ExecCommandResult::WrongParameters().ErrorCode, -13);

    velta::ScreenInfo screen;
    screen.AddOptions({"shop", "map"});
    EXPECT_TRUE(screen.HasOption("map"));
    EXPECT_FALSE(screen.HasOption("base"));
}

struct TextId : Component, velta::ILocalizationIDProvider {
    std::string GetTextID() const override { return "MENU_PLAY"; }
};

TEST_F(DebugHooks, ATextBoxTakesTheTextIdOfItsObject) {
    const Ref<SceneObject> box = SceneObject::create("Box");
    box->add<UiRect>();
    box->add<TextId>();
    const Ref<VTTextBoxProvider> provider = box->add<VTTextBoxProvider>();
    EXPECT_EQ(provider->LocID(), "MENU_PLAY");
    EXPECT_TRUE(provider->MyRectTransform);
    EXPECT_EQ(spawnWith<VTTextBoxProvider>()->LocID(), "");
}

TEST_F(DebugHooks, TheWorkInProgressLabelOutlivesItsScene) {
    loadScene("- {name: Label, WorkInProgressText: {}}");
    runFrames();
    loadScene("- {name: Empty}");
    EXPECT_TRUE(SceneObject::findByName("Label"));
}

TEST_F(DebugHooks, TheAdTestSceneStartsTheAdsAndShowsAnInterstitialFromItsButton) {
    loadScene(R"(
- {name: Interstitial, Button: {}}
- {name: Rewarded, Button: {}}
- {name: Load, Button: {}}
- {name: Test, AdTestMediation: {interstitial: /Interstitial, rewarded: /Rewarded, interLoaded: /Load}})");
    const auto note = Callback<const std::string&>::unowned([this](const std::string& text) { this->note(text); });
    TolvAds::events().OnInterstitialAdStarted.add(note);
    runFrames(2);
    ASSERT_TRUE(TolvAds::IsInterstitialLoaded());

    SceneObject::findByName("Interstitial")->find<Button>()->click();
    runFrames(2);
    EXPECT_EQ(heard.size(), 1u) << "the interstitial that was loaded once the ads had started";
}

}  // namespace
}  // namespace corvane
