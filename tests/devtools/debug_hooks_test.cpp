/*
 * Puts developer-only components into a running test game, lets frames pass, and then reads back
 * the scene, the player's hub or the texts on screen. Many cases describe their objects as inline
 * scene text, so they also exercise how content names these components and fills their fields.
 * Presses go through a button's click wherever the wiring itself is under test, and straight to
 * the component elsewhere. The list of heard texts in the fixture serves the ad case, which fills
 * it through an event callback.
 */
#include "devtools/console/debug_hooks.h"

#include "devtools/console/ad_test_mediation.h"
#include "devtools/console/debug_canvas_handler.h"
#include "devtools/console/qa_automation_hooks.h"
#include "devtools/console/qa_automation_sdk.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shop/ads/tolv_ads.h"
#include "skills/gear/skill_config.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class DebugHooks : public GameTest {
protected:
    void note(const std::string& text) { heard.push_back(text); }

    // Texts in the order in which they came; the ad case uses its size as a count of events.
    std::vector<std::string> heard;
};

TEST_F(DebugHooks, EachPressOfUnlockItemsGivesEveryGearItemACard) {
    const Ref<DebugCanvasHandler> canvas = spawnWith<DebugCanvasHandler>();
    const SkillSpecs& first = SkillConfig::getSpecsList().front();
    // The count is taken relative to the start, so the case does not depend on what a new player
    // owns. Two presses must add two cards: a button that worked once would give before + 1.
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
    // Removal takes effect as frames run. A Ref to an object that is gone tests false, which is
    // how the next two checks see it.
    runFrames();
    EXPECT_FALSE(enabler);
    EXPECT_FALSE(manager);

    velta::VELTASDK::Initialize("Space Corvane", "1");
    EXPECT_FALSE(velta::VELTASDK::IsInitialized());
    // Comparing addresses shows that the chain ends at the one shared null event, so callers can
    // go on adding parameters without testing whether the kit has started.
    EXPECT_EQ(&velta::VELTASDK::AddEvent("start").AddParam("a", "b"), &velta::AnalyticsEventNull::shared());

    // Built from a code and a message, a result keeps its Response empty, while Success carries
    // its text in Response.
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

/// A designer may put these tags on any button or screen: each keeps what content sets, stays with its object and
/// leaves the button it tags working, unlike the kit's own hooks, which take their objects away.
TEST_F(DebugHooks, QaAutomationTagsKeepTheirFieldsAndLeaveTheirButtonsWorking) {
    const struct {
        std::string_view type;
        /// In the form that content reads and that the type writes back.
        std::string_view fields;
    } tags[] = {
        {"TolvRATButton", R"({"buttonName": "Play", "buttonSuffix": "_menu", "id": 7, "dontUseTextID": true})"},
        {"VTCommandHandler", "{}"},
        {"VTObjectElement", "{}"},
        {"VTScreen", R"({"ScreenName": "MainMenu"})"},
        {"VTButtonProvider", "{}"},
        {"VTButtonListProvider", R"({"ListName": "Levels"})"},
        {"VTButtonListElement", "{}"},
        {"VTWorldObjectElement", R"({"CheckVisibility": true})"},
        {"VTWorldButtonProvider", R"({"CheckVisibility": true})"},
        {"VTWorldButtonListProvider", R"({"ListName": "Planets"})"},
        {"VTWorldButtonListElement", "{}"},
    };
    for (const auto& [type, fields] : tags) {
        // Doubled braces come out as single ones, and {0} and {1} take the type and its fields, so
        // the first row gives "TolvRATButton: {"buttonName": "Play", ...}". The button's own
        // action switches off its child Hint, which leaves a visible trace of a click.
        const Ref<SceneObject> tagged = spawn(formatText(
            "{{name: Tagged, {0}: {1}, Button: {{onClick: [{{target: ./Hint, call: setActive, with: false}}]}}, "
            "children: [{{name: Hint}}]}}",
            type, fields));
        runFrames(2);
        ASSERT_TRUE(tagged) << type;
        const auto components = tagged->componentsInPlace();
        // The table holds type names and not C++ types, so the component is looked up by its
        // reflected name. The assertion after it must stay fatal, as the found iterator is
        // dereferenced next.
        const auto tag = std::ranges::find_if(components, [&](const Component* c) { return c->type().name == type; });
        ASSERT_NE(tag, components.end()) << type;
        // Both sides pass through toJson, so the spacing of the literals in the table does not
        // count.
        EXPECT_EQ(toJson((*tag)->type().write(instanceOf(**tag))), toJson(parseJson(fields))) << type;

        tagged->find<Button>()->click();
        EXPECT_FALSE(tagged->children().front()->isActiveSelf()) << type;
        destroyNow(tagged);
    }
}

/// The store tells too little of a subscription to fill the panel, so it shows what its scene wrote, however often it
/// is shown or refreshed.
TEST_F(DebugHooks, TheSubscriptionPanelKeepsTheTextsOfItsScene) {
    const std::string_view names[] = {"isSubscribed", "isExpired",    "cancelDate", "purchaseDate",
                                      "isFreeTrial",  "remainedTime", "revives"};
    std::string panel = "{name: Panel, SubscriptionDebug: {";
    std::string texts;
    // For "isSubscribed" this adds the reference "isSubscribed: ./isSubscribed, " to the panel and
    // a child of that name whose text is "isSubscribed?". The question mark makes a text that the
    // panel had rewritten easy to tell from the scene's.
    for (const std::string_view name : names) {
        panel += formatText("{0}: ./{0}, ", name);
        texts += formatText("{{name: {0}, Text: {{text: \"{0}?\"}}}}, ", name);
    }
    panel += "}, children: [" + texts +
             "{name: Refresh, Button: {onClick: [{target: .., call: SubscriptionDebug.UpdateDebug}]}}]}";
    const Ref<SceneObject> shown = spawn(panel);
    runFrames();
    // Going off and on again repeats the showing, and the click on Refresh calls UpdateDebug, so
    // both ways of updating have run before the texts are read.
    shown->setActive(false);
    shown->setActive(true);
    SceneObject::findByName("Panel/Refresh")->find<Button>()->click();
    runFrames();
    for (const std::string_view name : names) {
        EXPECT_EQ(SceneObject::findByName(formatText("Panel/{0}", name))->find<Text>()->text(),
                  std::string(name) + "?");
    }
}

/// Frames a second are the device's, so a paused or slowed game shows the rate at which it is drawn.
TEST_F(DebugHooks, TheFrameRateFollowsTheFramesDrawnWhateverTheGameSpeed) {
    const Ref<SceneObject> display = spawn("{FPSDisplay: {fpstext: ./Rate}, children: [{name: Rate, Text: {}}]}");
    const struct {
        int framesASecond;
        float gameSpeed;
    } cases[] = {{30, 1}, {60, 1}, {30, 0.5f}, {20, 0}, {30, 1}};
    // One display goes through all rows in order, so each rate must also replace the one before.
    // The last row returns to normal speed after a stop at 0. A hundred frames last 5 seconds at
    // 20 a second and about 1.7 at 60, which gives the display time to settle.
    for (const auto& [framesASecond, gameSpeed] : cases) {
        Time::setFrameCap(framesASecond);
        Time::setScale(gameSpeed);
        runFrames(100);
        EXPECT_EQ(display->findInChildren<Text>()->text(), formatText("{0} FPS", framesASecond))
            << framesASecond << " frames a second at the speed " << gameSpeed;
    }
}

// A text id source with a fixed answer, found by the provider through the interface on the same
// object.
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
    // Without a sibling that supplies an id, the answer is an empty text.
    EXPECT_EQ(spawnWith<VTTextBoxProvider>()->LocID(), "");
}

TEST_F(DebugHooks, TheWorkInProgressLabelOutlivesItsScene) {
    loadScene("- {name: Label, WorkInProgressText: {}}");
    // The label gets its first frames before the scene changes, so that whatever keeps it alive
    // has had its chance to run.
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
    // The local callback hides the fixture's method of the same name, hence the explicit this
    // inside the lambda.
    const auto note = Callback<const std::string&>::unowned([this](const std::string& text) { this->note(text); });
    // Listening begins before the ads start, so an interstitial shown unasked at the start would
    // raise the count above 1 as well.
    TolvAds::events().OnInterstitialAdStarted.add(note);
    runFrames(2);
    ASSERT_TRUE(TolvAds::IsInterstitialLoaded());

    SceneObject::findByName("Interstitial")->find<Button>()->click();
    runFrames(2);
    EXPECT_EQ(heard.size(), 1u) << "the interstitial that was loaded once the ads had started";
}

}  // namespace
}  // namespace corvane
