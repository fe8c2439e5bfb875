/*
 * Drives the passive skills panel through its own handlers and checks the list, the carousel, the
 * camera, the lock box and the action buttons. The PassivesPanel fixture spawns the 3D preview,
 * the panel and an inactive upgrade popup as one tree, so that the panel's relative references
 * resolve. Tests put purchases and the equipped class into the shared hub, call open(), act on
 * panel(), then read back scene objects, preview slots and hub state. What the panel must show on
 * opening has to be in the hub before open(). Animated results need simulated time before they are
 * checked.
 */
#include <optional>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/class_slide_toucher_handler.h"
#include "skills/menu/passive_skills_panel_handler.h"
#include "skills/menu/skill_upgrade_popup.h"
#include "skills/preview/skills_3d_preview.h"
#include "skills/preview/skills_3d_preview_manager.h"
#include "state/profile/player_data.h"
#include "support/game_test.h"
#include "ui/buttons/delayed_button.h"
#include "ui/buttons/disableable_button.h"

namespace corvane {
namespace {

// These values index PlayerClassesAndSkills, and they are also what the panel and the preview
// report as the viewed class, so their order is the carousel's order.
constexpr int kStandard = 0;
constexpr int kLight = 1;
constexpr int kHeavy = 2;
// Compared exactly, without a tolerance: close() has to put the camera back on this very position,
// not merely near it.
constexpr Vec3 kCameraAtRest{0, 0.4f, -7.5f};
/// The part of the preview's width that a skill stage shows at 4:3, the narrowest screen.
constexpr float kNarrowestStage = 0.47f;

/// From the left to the right edge of a figure, across the preview's picture.
struct Span {
    // In viewport units: 0 is the left edge of the picture and 1 the right. Values outside that
    // range mean the figure reaches past the edge.
    float left, right;
};

/// The passive skills panel as the menu has it: the skill preview on its stage, and the upgrade popup.
class PassivesPanel : public GameTest {
protected:
    /// The upgrade button may be given another button type.
    explicit PassivesPanel(std::string_view upgradeButton = "{}") {
        // The scene text is cut in two so that upgradeButton lands as the value of the Upgrade
        // override; the tail then closes the braces opened before it. The default "{}" overrides
        // nothing. A replacement must itself be one balanced value, or the whole description fails
        // to parse.
        menu = spawn(R"({children: [
            {from: Prefabs/Menu/SkillsPreview},
            {name: Canvas, rect: fill, Canvas: {}, children: [
              {name: SkillUpgrade, from: Prefabs/Menu/SkillUpgradePopup, active: false},
              {from: Prefabs/Menu/PassivesPanel,
               SkillsPanelHandler: {Skills3dManager: ../../SkillsPreview, SkillUpgradePopup: ../SkillUpgrade},
               override: {Content/Stage/Actions/Upgrade: )" +
                     std::string(upgradeButton) + "}}]}]}");
    }

    // Activation alone is not enough: the tests read the panel only after two frames have passed.
    void open() {
        panelObject().setActive(true);
        runFrames(2);
    }
    void close() {
        panelObject().setActive(false);
        runFrames();
    }

    SceneObject& panelObject() const { return *menu->findChild("Canvas/Passives"); }
    PassiveSkillsPanelHandler& panel() const { return *panelObject().find<PassiveSkillsPanelHandler>(); }
    Skills3DPreview& preview() const {
        // The preview is reached through its manager, the same object that the panel's
        // Skills3dManager setting points to, so tests and panel look at one carousel.
        return *menu->findChild("SkillsPreview")->find<Skills3DPreviewManager>()->Skills3DPreview;
    }
    SceneObject& camera() const { return *menu->findChild("SkillsPreview/Camera"); }
    SceneObject& part(std::string_view path) const { return *panelObject().findChild(path); }
    // Takes the first Text at or below the path, so a button's path can be given without naming
    // its label.
    std::string textOf(std::string_view path) const { return part(path).findInChildren<Text>()->text(); }
    DisableableButton& equipButton() const { return *part("Content/Stage/Actions/Equip").find<DisableableButton>(); }
    SceneObject& skillButton(const AssetRef<Skill>& skill) const { return *panel().GetSkillButton(skill); }
    /// On the ground: the slots bob up and down.
    Vec3 slotPlace(int index) const {
        // The animated model hangs under its slot, so the slot is the animator's parent. Height is
        // zeroed to let positions be compared exactly despite the bobbing.
        return preview().CorvaneModels.at(index).Animator->object().parent()->localPosition().withY(0);
    }
    /// Where a slot's hero and his robot fall across the preview; nothing while they stand behind its camera.
    std::optional<Span> spanOf(int index) const {
        const Camera& lens = *camera().find<Camera>();
        const SceneObject& figure = *preview().CorvaneModels.at(index).Animator->object().parent();
        std::optional<Span> span;
        for (const Ref<Renderer>& renderer : figure.findAllInChildren<Renderer>()) {
            // Hidden parts of the figure would widen the span without being seen.
            if (!renderer->object().isActive()) continue;
            const Bounds box = renderer->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three low bits of corner pick the signs of x, y and z. Corner 5, binary 101,
                // gives (1, -1, 1); counting 0 to 7 visits each corner of the box once.
                const Vec3 side{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
                const Vec3 seen = lens.worldToViewportPoint(box.center + box.extents * side);
                // A point behind the lens still projects to some x, which would be meaningless
                // here. Skipping such corners leaves the span empty when none lies in front of the
                // near plane.
                if (seen.z < lens.nearClip) continue;
                // The first usable corner starts a span of zero width, and the next line widens
                // it. Starting from 0..0 instead would pull the left edge of the picture into
                // every result.
                if (!span) span = Span{seen.x, seen.x};
                span = Span{std::min(span->left, seen.x), std::max(span->right, seen.x)};
            }
        }
        return span;
    }
    /// The viewed class's hero and his robot are all that the preview shows, and the narrowest stage shows them whole.
    void expectTheViewedHeroAlone(int viewed) const {
        std::vector<int> inSight;
        for (int index = 0; index < std::ssize(preview().CorvaneModels); ++index) {
            const std::optional<Span> span = spanOf(index);
            // Overlap with the picture is enough to count as in sight, so even a sliver of a
            // neighbouring hero at the edge makes the next check fail.
            if (span && span->right > 0 && span->left < 1) inSight.push_back(index);
        }
        // Has to be fatal: it leaves this helper before front() is called on a list that may be
        // empty. The calling test itself carries on.
        ASSERT_EQ(inSight.size(), 1u) << "class " << viewed;
        // The carousel holds more slots than classes and repeats them in order, so the remainder
        // gives the class: slots 1 and 4 both show the light one.
        EXPECT_EQ(inSight.front() % Skills3DPreview::kClasses, viewed);
        // The narrowest stage is the middle of the picture: (1 - 0.47) / 2 = 0.265, so the figure
        // must lie between 0.265 and 0.735.
        constexpr float kEdge = (1 - kNarrowestStage) / 2;
        const Span hero = *spanOf(inSight.front());
        EXPECT_TRUE(hero.left > kEdge && hero.right < 1 - kEdge) << hero.left << ".." << hero.right;
    }
    static const CorvaneSkills& skills() { return *hub().getSkills(); }
    static const AssetRef<Skill>& classSkill(int heroClass) {
        return hub().PlayerClassesAndSkills.at(heroClass).PlayerClassSkill;
    }

    Ref<SceneObject> menu;
};

TEST_F(PassivesPanel, TheClassSkillsLeadTheListAndTheRestFollowTheirLevels) {
    open();
    std::vector<int> levels;
    int index = 0;
    for (const Ref<SceneObject>& button : part("Content/List/Viewport/Content").children()) {
        // List buttons are named after their skill's id, which is what links a scene object back
        // to the catalogue.
        const AssetRef<Skill> skill = hub().getSkills()->SkillsDictionary.at(button->name());
        // The index is raised within the test, so the class is index - 1 inside the branch: the
        // first button compares 0 < 3, leaves index at 1 and is matched with class 0.
        if (index++ < 3) {
            EXPECT_EQ(skill, classSkill(index - 1));
        } else {
            levels.push_back(skill->LevelRequirement);
        }
    }
    // Three class skills and 24 others. The count also keeps the sort check below from passing on
    // an empty list.
    EXPECT_EQ(index, 27);
    // Equal levels may stand side by side; only a drop from one button to the next fails.
    EXPECT_TRUE(std::ranges::is_sorted(levels));
}

TEST_F(PassivesPanel, OpensOnTheEquippedClassWithTheCarouselTurnedToIt) {
    // Both calls come before open(), because the test is about which class the panel picks at the
    // moment it is shown.
    hub().AddBoughtSkillId(classSkill(kHeavy)->Id);
    hub().SetCorvaneClassEquipped(kHeavy);
    open();
    EXPECT_EQ(panel().viewedClass(), kHeavy);
    EXPECT_EQ(preview().CorvaneClassViewedModelIndex, kHeavy);
    EXPECT_EQ(panel().getSelectedSkill(), classSkill(kHeavy));
    // The designer's ring is laid out for the middle class; each slot takes the place of the slot before it.
    EXPECT_EQ(slotPlace(2), Vec3(0, 0, 0));
    EXPECT_EQ(slotPlace(0), Vec3(-9, 0, -9));
    EXPECT_NE(camera().localPosition(), kCameraAtRest);

    // Only the passives of every class and those of the viewed one are listed.
    EXPECT_TRUE(skillButton(skills().PassiveFasterMovementHeavy).isActiveSelf());
    EXPECT_FALSE(skillButton(skills().PassiveFasterMovementLight).isActiveSelf());
    EXPECT_TRUE(skillButton(skills().PassiveRunner).isActiveSelf());

    close();
    EXPECT_EQ(camera().localPosition(), kCameraAtRest);
}

TEST_F(PassivesPanel, TheViewedHeroStandsAloneWhicheverClassIsTurnedTo) {
    // Shown by another screen before the panel ever opens, the carousel rests on the first class.
    preview().SetSkill(skills().PassiveRunner, true);
    runFrames();
    expectTheViewedHeroAlone(kStandard);

    open();
    // The panel opens on the standard class, so three steps forward give light, heavy and, after
    // wrapping, standard again.
    for (const int viewed : {kLight, kHeavy, kStandard}) {
        panel().NextCorvane();
        // Longer than the quarter second the slots need to glide; checked earlier, two heroes
        // could be in the picture at once.
        runSeconds(0.3f);
        expectTheViewedHeroAlone(viewed);
    }
    panel().PreviousCorvane();
    runSeconds(0.3f);
    expectTheViewedHeroAlone(kHeavy);
}

TEST_F(PassivesPanel, TheArrowsAndSwipesTurnTheCarouselRoundAndRound) {
    open();
    // Going back from the first class has to wrap to the last, and the step forward after it has
    // to wrap the other way.
    panel().PreviousCorvane();
    EXPECT_EQ(panel().viewedClass(), kHeavy);
    panel().NextCorvane();
    EXPECT_EQ(panel().viewedClass(), kStandard);
    panel().NextCorvane();
    EXPECT_EQ(panel().viewedClass(), kLight);
    // The slots glide to their places in a quarter of a second.
    EXPECT_NE(slotPlace(1), Vec3{});
    runSeconds(0.3f);
    EXPECT_EQ(slotPlace(1), Vec3{});
    EXPECT_EQ(slotPlace(2), Vec3(7, 0, 3));

    ClassSlideToucherHandler& swipe = *part("Content/Stage/Picture").find<ClassSlideToucherHandler>();
    // Plays one whole drag from x = 500, each offset being measured from the start and not from
    // the previous move. The list must not be empty, since the drag ends at its last offset.
    const auto swipeBy = [&](std::initializer_list<float> offsets) {
        swipe.onDragBegin({.position = {500, 300}});
        for (const float offset : offsets) swipe.onDrag({.position = {500 + offset, 300}});
        swipe.onDragEnd({.position = {500 + *std::rbegin(offsets), 300}});
    };
    // 25 units is still too short to turn the carousel, while 31 in the swipes below is enough.
    swipeBy({-10, -25});
    EXPECT_EQ(panel().viewedClass(), kLight);
    // One drag turns one step, however far it goes. If -31, -90 and -200 each counted, light would
    // pass through heavy and standard and end on light again.
    swipeBy({-20, -31, -90, -200});
    EXPECT_EQ(panel().viewedClass(), kHeavy);
    // Dragging to the right goes back a class, so the direction of the swipe matters and not just
    // its length.
    swipeBy({31});
    EXPECT_EQ(panel().viewedClass(), kLight);
}

TEST_F(PassivesPanel, ALockedClassIsOfferedForSaleAndCannotBeChosen) {
    open();
    panel().NextCorvane();
    ASSERT_TRUE(classSkill(kLight)->IsLocked());
    EXPECT_EQ(panel().getSelectedSkill(), classSkill(kLight));
    EXPECT_EQ(textOf("Content/Details/Lock/Unlock/Label"), Localizer::text("UNLOCK_CLASS"));
    EXPECT_TRUE(part("Content/Details/Lock").isActive());
    EXPECT_EQ(textOf("Content/Details/Lock/Unlock/Price"), "400");
    EXPECT_FALSE(equipButton().GetState());

    // Even a locked skill of every class offers the class first.
    panel().onSkillSelected(skills().PassiveRunner);
    EXPECT_TRUE(part("Content/Details/Lock").isActive());
    EXPECT_EQ(textOf("Content/Details/Lock/Unlock/Label"), Localizer::text("UNLOCK_CLASS"));

    // Without the gems nothing changes; with them the class is bought and selected again.
    panel().UnlockSkillClicked();
    EXPECT_TRUE(classSkill(kLight)->IsLocked());
    hub().addGems(450, "test");
    panel().UnlockSkillClicked();
    EXPECT_FALSE(classSkill(kLight)->IsLocked());
    // 450 gems less the price of 400 shown on the button. This also shows that the profile started
    // with none and that the failed attempt took nothing.
    EXPECT_EQ(hub().getGems(), 50);
    EXPECT_EQ(panel().getSelectedSkill(), classSkill(kLight));
    EXPECT_TRUE(equipButton().object().isActive());
    EXPECT_TRUE(equipButton().GetState());
    EXPECT_EQ(textOf("Content/Stage/Actions/Equip"), Localizer::text("EQUIP_CLASS"));

    close();
    // The class wording must not outlive the visit: closing puts the general label back.
    EXPECT_EQ(textOf("Content/Details/Lock/Unlock/Label"), Localizer::text("UNLOCK_NOW_FOR"));
}

TEST_F(PassivesPanel, ChoosingAClassEquipsItForGoodAndPopsItsHeroes) {
    hub().AddBoughtSkillId(classSkill(kLight)->Id);
    open();
    panel().NextCorvane();
    panel().EquipClassButtonClicked();
    EXPECT_EQ(hub().GetCorvaneClassEquipped(), kLight);
    EXPECT_TRUE(part("Content/Stage/Actions/Equipped").isActive());
    EXPECT_FALSE(equipButton().object().isActive());
    EXPECT_EQ(textOf("Content/Stage/Actions/Equipped"), Localizer::text("EQUIPED_CLASS"));
    // Read in the same frame as the click, while the pop is still under way. Both slots of the
    // light class shrink, and slot 0 of the standard class must stay at full size.
    for (const int slot : {1, 4}) EXPECT_LT(preview().CorvaneModels[slot].Animator->object().localScale().x, 1);
    EXPECT_EQ(preview().CorvaneModels[0].Animator->object().localScale(), Vec3::one());
    runSeconds(0.5f);
    EXPECT_EQ(preview().CorvaneModels[4].Animator->object().localScale(), Vec3::one());

    // A general passive is no class to choose.
    panel().onSkillSelected(skills().PassiveRunner);
    EXPECT_FALSE(part("Content/Stage/Actions/Equipped").isActive());
    EXPECT_FALSE(equipButton().object().isActive());

    // Starts the game again on the same profile, so the choice has to come from saved state and
    // not from memory.
    relaunch();
    EXPECT_EQ(hub().GetCorvaneClassEquipped(), kLight);
}

TEST_F(PassivesPanel, UpgradingAPassiveOfAClassStillForSaleDoesNotOfferTheClass) {
    open();
    panel().NextCorvane();
    ASSERT_TRUE(classSkill(kLight)->IsLocked());
    const AssetRef<Skill> passive = skills().PassiveFasterMovementLight;
    // The passive is owned while its class is not, the one mix in which the two could be confused.
    // The tokens and coins then cover a single upgrade.
    hub().AddBoughtSkillId(passive->Id);
    hub().addTokens(passive->Id, 10);
    hub().addCoins(100000, "test");
    panel().onSkillSelected(passive);
    ASSERT_FALSE(equipButton().GetState());

    // The popup redraws the panel after the upgrade; the class must stay unpaid and unchosen.
    panel().UpgradeButtonClicked();
    menu->findChild("Canvas/SkillUpgrade")->find<SkillUpgradePopup>()->UpgradeSkillClicked();
    // The level is raised only once the popup has had time to run, so both checks below wait for
    // it.
    runSeconds(1);
    ASSERT_EQ(hub().getSkillLevel(passive->Id), 1);
    EXPECT_FALSE(equipButton().GetState());
}

TEST_F(PassivesPanel, APassiveIsBoughtAndUpgradedFromThePanel) {
    open();
    const AssetRef<Skill> passive = skills().PassiveLowHealthDamageIncrease;
    ASSERT_TRUE(passive->IsLocked());
    // Exactly the price, so a balance of 0 afterwards proves that it was charged once and in full.
    hub().addGems(passive->BuyCost, "test");
    panel().onSkillSelected(passive);
    EXPECT_EQ(textOf("Content/Details/Lock/Unlock/Label"), Localizer::text("UNLOCK_NOW_FOR"));
    panel().UnlockSkillClicked();
    EXPECT_FALSE(passive->IsLocked());
    EXPECT_EQ(hub().getGems(), 0);
    // Unlike buying a class, buying a passive leaves the selection where it was.
    EXPECT_EQ(panel().getSelectedSkill(), passive);
    EXPECT_FALSE(part("Content/Details/Lock").isActive());

    hub().addTokens(passive->Id, 10);
    hub().addCoins(100000, "test");
    panel().UpgradeButtonClicked();
    SkillUpgradePopup& popup = *menu->findChild("Canvas/SkillUpgrade")->find<SkillUpgradePopup>();
    popup.UpgradeSkillClicked();
    runSeconds(1);
    EXPECT_EQ(hub().getSkillLevel(passive->Id), 1);
}

/// A panel whose upgrade button shows its press before it acts.
class PassivesPanelWithDelayedUpgrade : public PassivesPanel {
protected:
    // Swaps the Button component for a DelayedButton through the fixture's override, leaving the
    // rest of the panel as it is.
    PassivesPanelWithDelayedUpgrade() : PassivesPanel("{Button: {as: DelayedButton}}") {}
};

TEST_F(PassivesPanelWithDelayedUpgrade, TheViewedClassAloneDecidesWhetherTheUpgradeButtonWorks) {
    open();
    SceneObject& upgrade = part("Content/Stage/Actions/Upgrade");
    const auto works = [&] { return upgrade.find<DisableableButton>()->GetState(); };
    // The lock on the passive is the point: with an owned class in view the button works anyway,
    // and the same passive loses it as soon as a class for sale is in view.
    ASSERT_TRUE(skills().PassiveRunner->IsLocked());
    panel().onSkillSelected(skills().PassiveRunner);
    EXPECT_TRUE(works());
    EXPECT_TRUE(upgrade.find<DelayedButton>()->isInteractable());

    panel().NextCorvane();
    panel().onSkillSelected(skills().PassiveRunner);
    EXPECT_FALSE(works());
    // The disabled state has to reach the DelayedButton as well, or it would still take presses
    // while looking switched off.
    EXPECT_FALSE(upgrade.find<DelayedButton>()->isInteractable());
}

}  // namespace
}  // namespace corvane
