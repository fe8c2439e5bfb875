/*
 * Checks what a base slot shows in the scene: the building template for its level, the
 * construction and disabled looks, the countdown and marker, the name label and the crystals that
 * fly to the counter. A test typically sets up standing buildings, enters the base or the menu,
 * changes the slot's data and calls the slot's activity or the controller directly to apply it.
 * The helpers look the building up again at every call, since putting up a template replaces the
 * object.
 */
#include "base/model/base_building_config.h"
#include "base/slots/base_building_small_components.h"
#include "base_support.h"
#include "campaign/text/ingame_text_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "shell/localization/localizer.h"

namespace corvane {
namespace {

using enum BaseBuildingType;
using enum BaseSlotState;

class BuildingLooks : public BaseTest {
protected:
    static Ref<SceneObject> buildingOn(int id) {
        // The slot's object also carries the countdown, the marker and the gauge, so the building
        // is told by its tag. The result is null when nothing stands there: templateOn turns that
        // into an empty name, while animatorState needs a building.
        for (const Ref<SceneObject>& child : slot(id).Object->children())
            if (child->hasTag("BaseBuilding")) return child;
        return {};
    }
    static std::string templateOn(int id) {
        const Ref<SceneObject> building = buildingOn(id);
        return building ? building->name() : "";
    }
    // The tests expect 1 while a build runs, 2 for a standing building and 3 for a disabled one.
    static int animatorState(int id) { return buildingOn(id)->find<Animator>()->getInt("state"); }
    /// Each renderer has its own copy of the material it was given, which tells by its values.
    static float rimOf(const SceneObject& object) {
        // The menu base keeps its buildings inactive until its panel opens, so the search must
        // take in inactive objects.
        return object.findInChildren<MeshRenderer>(Search::InactiveToo)->sharedMaterial()->getFloat("_Rim", 1);
    }
    static bool timeShown(int id) { return activity(id).TimeLeftGroup->isActiveSelf(); }
    static bool markerShown(int id) { return activity(id).SmallBuildIcon->isActiveSelf(); }
};

TEST_F(BuildingLooks, EachLevelPutsUpItsTemplateAndTheSixthServesAllAbove) {
    standing({{0, BUILDING_STANDARD_A}});
    enterBase();
    EXPECT_EQ(templateOn(0), "L1(Clone)");
    EXPECT_EQ(animatorState(0), 2);
    EXPECT_FALSE(timeShown(0));
    EXPECT_TRUE(markerShown(0));

    // Level 3 comes last, so the slot also has to go back down from L6. No frame runs between the
    // call and the count, so the replaced building must have left the slot before
    // SetBuildingPrefab returns.
    for (const auto [level, group] : {std::pair{6, "L6(Clone)"}, {9, "L6(Clone)"}, {3, "L3(Clone)"}}) {
        slot(0).Level = level;
        activity(0).SetBuildingPrefab(level, false);
        EXPECT_EQ(templateOn(0), group) << "level " << level;
        EXPECT_EQ(slot(0).Object->childCount(), 4) << "the countdown, the marker, the gauge and one building";
    }
}

TEST_F(BuildingLooks, ABuildShowsTheLevelGoingUpInItsConstructionLook) {
    standing({{0, BUILDING_STANDARD_C}}, 2);
    BaseController& base = enterBase();
    const AssetRef<Material> underConstruction = activity(0).BuildingCfg.BuildingInProgressMaterial;
    ASSERT_TRUE(underConstruction);
    const float underConstructionRim = underConstruction->getFloat("_Rim", 1);
    // Were the two values equal, the later match with the construction material would prove
    // nothing.
    EXPECT_NE(rimOf(*buildingOn(0)), underConstructionRim);

    // UpgradeBuilding works on the selected slot, so the selection comes first. From level 2 the
    // template is already that of level 3, the one being built.
    select(0);
    ASSERT_TRUE(base.UpgradeBuilding(false));
    EXPECT_EQ(templateOn(0), "L3(Clone)");
    EXPECT_EQ(rimOf(*buildingOn(0)), underConstructionRim);
    EXPECT_EQ(animatorState(0), 1);
    EXPECT_TRUE(timeShown(0));
    EXPECT_FALSE(markerShown(0));
    runSeconds(1);
    EXPECT_TRUE(buildingOn(0)->findChild("Scaffold")->isActiveSelf()) << "the scaffolding stands while it goes up";

    // A first build, in a spectator's base, shows nothing yet.
    slot(1).State = STATE_BUILDING;
    slot(1).BuildingType = BUILDING_STANDARD_D;
    // The slot is filled by hand, so its configuration has to be read before the prefab is put up.
    // Level 0 shows L1 in the player's own base, and nothing once the controller is in spectator
    // mode.
    activity(1).ReadBuildingConfiguration(BUILDING_STANDARD_D);
    activity(1).SetBuildingPrefab(0, false);
    EXPECT_EQ(templateOn(1), "L1(Clone)");
    base.ControllerMode = BaseControllerMode::MODE_SPECTATOR;
    activity(1).SetBuildingPrefab(0, false);
    EXPECT_EQ(templateOn(1), "");
}

TEST_F(BuildingLooks, AShortPathPutsUpNothingButTheSlotStillShowsItsMarker) {
    standing({{0, BUILDING_STANDARD_A}, {1, BUILDING_STANDARD_B}});
    enterBase();
    for (const std::string path : {"", "abc"}) {
        // Index 0 holds the path for level 1. The marker is hidden first, so that only
        // SetBuildingPrefab can have shown it again.
        activity(0).BuildingCfg.BuildingPrefabsPaths[0] = path;
        activity(0).SmallBuildIcon->setActive(false);
        activity(0).SetBuildingPrefab(1, false);
        EXPECT_EQ(templateOn(0), "") << path;
        EXPECT_TRUE(markerShown(0));
    }

    // Taking down removes the building and a disabled look, and leaves the marker as it is.
    spawn("{name: buildingDisabled}")->setParent(slot(1).Object);
    // The countdown is switched on so that its hiding can be seen; the second argument true asks
    // for the taking down.
    activity(1).TimeLeftGroup->setActive(true);
    activity(1).SetBuildingPrefab(1, true);
    EXPECT_EQ(templateOn(1), "");
    EXPECT_FALSE(slot(1).Object->findChild("buildingDisabled"));
    EXPECT_FALSE(timeShown(1));
    EXPECT_TRUE(markerShown(1));
}

// The turn is added to the building's angles in the world, so a slot object that leans changes what a turn means.
TEST_F(BuildingLooks, ATurnedSlotTurnsItsBuildingOnTopOfTheTemplatesOwnTurn) {
    standing({{0, BUILDING_STANDARD_E}});
    enterBase();
    const float ownYaw = buildingOn(0)->eulerAngles().y;
    slot(0).BuildingRotation = {0, 90, 0};
    // The turn takes effect when the building is put up, so SetBuildingPrefab has to follow each
    // change of BuildingRotation.
    activity(0).SetBuildingPrefab(1, false);
    EXPECT_NEAR(buildingOn(0)->eulerAngles().y, ownYaw + 90, 0.01f);

    slot(0).BuildingRotation = {};
    slot(0).Object->setEulerAngles({20, 0, 0});
    // This pass without a turn gives the building's world angles under the lean of 20 degrees, to
    // which the 90 are then added. Whole rotations are compared, because different Euler angles
    // can describe the same one.
    activity(0).SetBuildingPrefab(1, false);
    const Vec3 own = buildingOn(0)->eulerAngles();
    slot(0).BuildingRotation = {0, 90, 0};
    activity(0).SetBuildingPrefab(1, false);
    EXPECT_LT(angle(buildingOn(0)->rotation(), Quat::euler(own + Vec3{0, 90, 0})), 0.1f);
}

TEST_F(BuildingLooks, TheMenuBaseShowsItsBuildingsOnlyWithItsPanel) {
    standing({{0, BUILDING_STANDARD_F}});
    enterMenu();
    const Ref<SceneObject> building = buildingOn(0);
    ASSERT_TRUE(building);
    EXPECT_FALSE(building->isActiveSelf());
    EXPECT_EQ(rimOf(*building), BaseBuildingConfig::Instance()->BaseInMenuOverrideMaterial->getFloat("_Rim", 1));
    EXPECT_EQ(building->findInChildren<MeshRenderer>(Search::InactiveToo)->material()->getFloat("_ShineAlpha", 1), 0);

    // The panel starts inactive, so that setActive(true) is a real change for its component to
    // react to.
    const Ref<SceneObject> panel =
        spawn("{name: Panel, active: false, BaseInMenuShowHideSlotBuildings: {BC: /SpaceBaseInMenu/BaseController}}");
    panel->setActive(true);
    EXPECT_TRUE(building->isActiveSelf());
    panel->setActive(false);
    EXPECT_FALSE(building->isActiveSelf());
}

TEST_F(BuildingLooks, ADisabledBuildingTakesItsOwnLookAndGivesItBack) {
    standing({{0, BUILDING_STANDARD_A}});
    enterBase();
    slot(0).IsDisabled = true;
    activity(0).DisabledAnimStateUpdate();
    EXPECT_EQ(animatorState(0), 3);
    slot(0).IsDisabled = false;
    activity(0).DisabledAnimStateUpdate();
    EXPECT_EQ(animatorState(0), 2);
}

TEST_F(BuildingLooks, ATapOnABuildingSelectsItsSlotButNotWithTwoFingers) {
    standing({{4, BUILDING_STANDARD_G}});
    BaseController& base = enterBase();
    runSeconds(2);
    const Vec2 centre = Ui::screenCentreOf(*buildingOn(4)).value();
    InputFeed::fingerDown(0, centre);
    // The first finger lies where the single tap lands later, so the second finger alone makes the
    // difference.
    InputFeed::fingerDown(1, centre + Vec2{300, 0});
    runFrames();
    InputFeed::fingerUp(0, centre);
    InputFeed::fingerUp(1, centre + Vec2{300, 0});
    runFrames(2);
    EXPECT_EQ(base.SlotIndexSelectedByPlayer, -1);

    InputFeed::fingerDown(0, centre);
    runFrames();
    InputFeed::fingerUp(0, centre);
    runFrames(2);
    EXPECT_EQ(base.SlotIndexSelectedByPlayer, 4);
}

TEST_F(BuildingLooks, TheLabelNamesTheSelectedBuildingAndWhatIsBeingBuilt) {
    standing({{0, BUILDING_STANDARD_A}}, 2);
    BaseController& base = enterBase();
    spawn(
        "{name: Label, rect: {size: [400, 60]}, Canvas: {space: world}, IngameTextHandler: {targetText: ./Line}, "
        "children: [{name: Line, rect: fill, Text: {}}],"
        "BaseBuildingNameTypewriterHandler: {BaseController: /BaseController, BuildingTypewriter: .}}");
    runFrames();
    const auto label = SceneObject::findByName("Label")->find<IngameTextHandler>();

    select(0);
    ASSERT_TRUE(base.UpgradeBuilding(false));
    base.OnBuildingTypewriterUpdateAction();
    runSeconds(3);
    EXPECT_EQ(label->object().parent(), slot(0).Object.get());
    EXPECT_EQ(label->getText(),
              Localizer::text("BASE_BUILD_BUILDING") + " " + toUpper(Localizer::text("BASE_BUILDING_ARMOR_WORKSHOP")));

    base.SlotIndexSelectedByPlayer = 5;
    base.OnBuildingTypewriterUpdateAction();
    EXPECT_EQ(label->object().parent(), slot(0).Object.get()) << "an empty slot leaves the label as it was";

    base.SlotIndexSelectedByPlayer = -1;
    base.OnBuildingTypewriterUpdateAction();
    EXPECT_FALSE(label->object().parent());
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

using CrystalVolleys = BuildingLooks;

TEST_F(CrystalVolleys, AClaimInTheMenuSendsOneCrystalForEachFiftyFromFiveToTen) {
    BaseController& base = enterMenu();
    spawn(
        "{name: Canvas, Canvas: {}, children: [{name: Start, rect: {size: 10}}, {name: Icon, rect: {anchor: top, size: "
        "40}, Image: {}}]}");
    base.FlyingCrystalsPrefab = loadTemplate("Prefabs/Base/FlyingCrystal");
    base.CrystalsTransportObjectStartPositionReference = SceneObject::findByName("Start");
    base.CrystalsPanelCrystalsImage = SceneObject::findByName("Icon")->find<Image>();
    // One crystal per fifty, rounded up and held between 5 and 10: 250 gives 5, 251 gives 5.02 and
    // so 6, 1 is raised to 5, and 10,000 would give 200 but stops at 10.
    for (const auto [claimed, crystals] : {std::pair{1, 5}, {250, 5}, {251, 6}, {300, 6}, {500, 10}, {10'000, 10}}) {
        base.AnimateNumberOfCrystalsInMenu(claimed);
        // By now the whole volley must hang under the icon with none landed yet; six seconds later
        // the icon must be empty again, so that the next claim counts from zero.
        runSeconds(1.1f);
        EXPECT_EQ(SceneObject::findByName("Icon")->childCount(), crystals) << claimed;
        runSeconds(6);
        EXPECT_EQ(SceneObject::findByName("Icon")->childCount(), 0) << "each removes itself after it lands";
    }
}

TEST_F(CrystalVolleys, APaidPeriodRisesFromItsBuildingAndLandsOnTheCounter) {
    standing({{4, BUILDING_STANDARD_B}});
    BaseController& base = enterBase();
    runSeconds(1);
    const Ref<SceneObject> badge = base.ResourceTransportObject;
    const int crystals = hub().getCrystals();
    base.AddAmountOfResourceToPlayer(BuildingResourceType::RESOURCE_CRYSTAL, 25, 4);
    // The balance rises at once, before the badge has flown.
    EXPECT_EQ(hub().getCrystals(), crystals + 25);
    ASSERT_TRUE(badge->isActive());
    const Vec3 seen = base.BaseCamera->worldToScreenPoint(slot(4).Object->position());
    EXPECT_NEAR(distance(Ui::screenCentreOf(*badge).value(), seen.xy()), 0, 2);

    const Ref<SceneObject> icon = SceneObject::findByName("Currencies")->findChild("Crystals/Icon");
    runSeconds(1.6f);
    EXPECT_GT(icon->localScale().x, 1.2f) << "the counter's icon swells as the crystals land";
    runSeconds(0.6f);
    EXPECT_NEAR(icon->localScale().x, 1, 1e-3f);
    // The badge outlives its flight: it is moved to this resting place, not destroyed.
    EXPECT_EQ(badge->position(), Vec3(-1000, -1000, 0));
}

}  // namespace
}  // namespace corvane
