/*
 * Plays the weapons and gear panels inside the real main menu, from navigation buttons down to the
 * numbers in the stat rows. A test first prepares the hub, then calls enter() to load the scene,
 * open() to go to a panel and select() to pick a card. Clicks go to buttons found by scene path,
 * and results are read from visible objects or from the hub. Since the menu is loaded only by
 * enter(), the profile can be set up freely before it. One test spawns a panel of its own to see
 * how a short list is laid out.
 */
#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/menu/skills_panel_handler.h"
#include "skills/weapons/weapon_config.h"
#include "support/game_test.h"
#include "ui/buttons/disableable_button.h"

namespace corvane {
namespace {

/// The menu on a new profile, past the tutorial.
class SkillPanels : public GameTest {
protected:
    // Finished before the scene loads, so that the menu opens without the tutorial in the way.
    SkillPanels() { hub().completeTutorialWithoutUltraBossAnimation(); }

    // Kept out of the constructor so that each test can fill the profile first. The assertion ends
    // only this helper, and the test goes on.
    void enter() {
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
    }
    void open(std::string_view navigationButton) {
        click(navigationButton);
        runFrames(2);
    }
    /// A card of the panel's list, by the skill's id.
    void select(std::string_view panel, std::string_view skillId) {
        click(std::string(panel) + "/Content/List/Viewport/Content/" + std::string(skillId));
        runFrames();
    }

    static SceneObject& part(std::string_view path) {
        // The search finds active objects only. Throwing on a miss stops the test with the path in
        // the message, instead of following an empty reference.
        const Ref<SceneObject> found = SceneObject::findByName(path);
        if (!found) throw std::runtime_error("nothing active is named " + std::string(path));
        return *found;
    }
    // False both for a hidden object and for a name that does not exist, so paths used in negative
    // checks have to be kept in step with the prefabs.
    static bool shows(std::string_view path) { return static_cast<bool>(SceneObject::findByName(path)); }
    static std::string textOf(std::string_view path) { return part(path).find<Text>()->text(); }
    static void click(std::string_view path) { part(path).find<Button>()->click(); }
    /// Whether the card of the panel's list wears the equipped ring, which the lists keep hidden.
    static bool isRinged(std::string_view panel, std::string_view skillId) {
        // The card is looked up by part() and must exist; the ring is then taken as its child,
        // which also works while it is hidden. A wrong skill id therefore throws instead of
        // reading as "no ring".
        return part(std::string(panel) + "/Content/List/Viewport/Content/" + std::string(skillId))
            .findChild("Equipped")
            ->isActive();
    }
    static const Skill& skill(std::string_view id) { return *hub().getSkills()->SkillsDictionary.at(id); }
};

TEST_F(SkillPanels, UnlockingAtAPriceSpendsItOrTellsWhatIsMissing) {
    int missing = 0;
    // Listens for the shortfall that the hub reports. The callback writes to a local of this test,
    // which stays alive until the last click.
    hub().NotEnoughGems.add(Callback<int>::unowned([&](int amount) { missing = amount; }));
    hub().addGems(50, "test", false);
    enter();
    open("GearButton");
    select("Gear", "CHARGE");
    EXPECT_TRUE(shows("Gear/Content/Details/Lock/Unlock"));
    EXPECT_EQ(textOf("Gear/Content/Details/Lock/Info"), "Unlocks at level 2");

    click("Gear/Content/Details/Lock/Unlock");
    // The skill costs 80: with 50 gems 30 are missing, and later 100 gems leave 20. The refused
    // attempt must leave both balance and lock untouched.
    EXPECT_EQ(missing, 30);
    EXPECT_EQ(hub().getGems(), 50);
    EXPECT_TRUE(skill("CHARGE").IsLocked());

    hub().addGems(50, "test", false);
    click("Gear/Content/Details/Lock/Unlock");
    EXPECT_EQ(hub().getGems(), 20);
    EXPECT_FALSE(skill("CHARGE").IsLocked());
    EXPECT_TRUE(skill("CHARGE").IsBoughtBefourUnlock());
    EXPECT_FALSE(shows("Gear/Content/Details/Lock"));
    EXPECT_TRUE(part("Gear/Content/Stage/Actions/Equip").find<DisableableButton>()->GetState());
    // The purchase has to ask for a save, or it could be lost when the game ends.
    EXPECT_TRUE(hub().isSaveRequested());
}

TEST_F(SkillPanels, ALockedSkillOffersOnlyInformationButStillShowsItsCards) {
    // One card for a skill that is still locked: enough to light the badge, though the button
    // offers only information.
    hub().addTokens("SHOTGUN", 1);
    enter();
    open("WeaponsButton");
    select("Weapons", "SHOTGUN");

    EXPECT_EQ(textOf("Weapons/Content/Stage/Actions/Upgrade/Caption/Label"), "INFO");
    EXPECT_FALSE(part("Weapons/Content/Stage/Actions/Upgrade").find<DisableableButton>()->GetState());
    EXPECT_TRUE(shows("Weapons/Content/Stage/Actions/Upgrade/Badge"));
    EXPECT_EQ(textOf("Weapons/Content/Details/Lock/Info"), "Unlocks at level 4");
    EXPECT_FALSE(part("Weapons/Content/Stage/Actions/Equip").find<DisableableButton>()->GetState());

    select("Weapons", "ASSAULT_RIFLE");
    EXPECT_EQ(textOf("Weapons/Content/Stage/Actions/Upgrade/Caption/Label"), "INFO");
    // The hub is changed directly while the panel is open, so the panel is told to refresh before
    // its label is read again.
    hub().addTokens("ASSAULT_RIFLE", 1);
    part("Weapons").find<SkillsPanelHandler>()->refresh();
    EXPECT_EQ(textOf("Weapons/Content/Stage/Actions/Upgrade/Caption/Label"), "UPGRADE");
}

TEST_F(SkillPanels, TheListCardsShowTheLockTheCardsOrTheLastLevel) {
    hub().addTokens("ASSAULT_RIFLE", 1);
    // Eleven levels up from the start is the grenade's last level, which is what makes its card
    // read "MAX".
    hub().increaseSkillLevel("GRENADE", 11);
    enter();
    // Returns an empty reference when the child is hidden, so the result serves both as a
    // visibility check and as a way to the component.
    const auto card = [&](std::string_view panel, std::string_view id, std::string_view child) {
        return SceneObject::findByName(std::string(panel) + "/Content/List/Viewport/Content/" + std::string(id) + "/" +
                                       std::string(child));
    };
    const Color upgradable{0.2f, 0.67f, 0.06f, 1};
    const Color collecting{0.1f, 0.5f, 0.8f, 1};

    open("WeaponsButton");
    EXPECT_EQ(card("Weapons", "SHOTGUN", "Lock/Label")->find<Text>()->text(), "Level 4");
    EXPECT_FALSE(card("Weapons", "SHOTGUN", "Progress"));
    // Here the object stays active and only its Text is switched off, so the component is asked
    // and not the object.
    EXPECT_FALSE(card("Weapons", "SHOTGUN", "Level")->find<Text>()->isEnabled());

    EXPECT_EQ(card("Weapons", "ASSAULT_RIFLE", "Level")->find<Text>()->text(), "LV 1");
    EXPECT_EQ(card("Weapons", "ASSAULT_RIFLE", "Progress/Label")->find<Text>()->text(), "1 / 1");
    EXPECT_TRUE(card("Weapons", "ASSAULT_RIFLE", "Badge"));
    EXPECT_EQ(card("Weapons", "ASSAULT_RIFLE", "Progress/Fill")->find<Image>()->color(), upgradable);

    open("GearButton");
    EXPECT_EQ(card("Gear", "GRENADE", "Progress/Label")->find<Text>()->text(), "MAX");
    EXPECT_EQ(card("Gear", "GRENADE", "Progress/Fill")->find<Image>()->fillAmount(), 1);
    // At the last level the bar is full but keeps the collecting colour: green is kept for an
    // upgrade that can be paid.
    EXPECT_EQ(card("Gear", "GRENADE", "Progress/Fill")->find<Image>()->color(), collecting);
    EXPECT_FALSE(card("Gear", "GRENADE", "Badge"));
}

TEST_F(SkillPanels, TheRowShowsTheClassBonusAndTheNextLevelsGain) {
    // The heavy class is worn throughout, yet the rifle's row below still shows the standard
    // class's bonus: it does not depend on the class being equipped.
    hub().SetCorvaneClassEquipped(2);
    hub().increaseSkillLevel("DECREASE_ITEMS_COOLDOWN_HEAVY", 6);
    enter();
    open("WeaponsButton");
    select("Weapons", "ASSAULT_RIFLE");
    // 10 damage, and the standard class's tenth on top.
    EXPECT_EQ(textOf("Weapons/Content/Details/Stats/First/Value"), " <color=#FFFF00>11</color>");
    // The next level has 11.8 damage, which is 12.98 with the tenth on top; less the 11 shown,
    // that is 1.98. The gain therefore includes the bonus.
    EXPECT_EQ(textOf("Weapons/Content/Details/Stats/First/Gain"), "+1.98");
    EXPECT_TRUE(shows("Weapons/Content/Details/Stats/First/Class"));
    EXPECT_FALSE(shows("Weapons/Content/Details/Stats/Fourth"));

    open("GearButton");
    select("Gear", "GRENADE");
    // The heavy class's passive takes 10% off a cooldown of 12 s, and off the next level's 11.6 s.
    EXPECT_EQ(textOf("Gear/Content/Details/Stats/Third/Value"), "10.8 s");
    // 12 s becomes 10.8 s and 11.6 s becomes 10.44 s, a difference of 0.36 s. Without the passive
    // the row would show -0.4 s.
    EXPECT_EQ(textOf("Gear/Content/Details/Stats/Third/Gain"), "-0.36 s");
    // The passive is already worked into the number, and the mark for a class bonus stays off.
    EXPECT_FALSE(shows("Gear/Content/Details/Stats/Third/Class"));
}

TEST_F(SkillPanels, TheClassBonusIsWrittenWithTheRowsOwnDecimals) {
    // A single level takes the rifle from 10 to 11.8 damage, a value whose bonus does not come out
    // even in floats.
    hub().increaseSkillLevel("ASSAULT_RIFLE", 1);
    enter();
    open("WeaponsButton");
    select("Weapons", "ASSAULT_RIFLE");
    // 11.8 damage and a tenth on top, which floats make 12.9800005.
    EXPECT_EQ(textOf("Weapons/Content/Details/Stats/First/Value"), " <color=#FFFF00>12.98</color>");
}

TEST_F(SkillPanels, AWeaponIsEquippedFromItsCardAndSelectedOnTheNextVisit) {
    // Consent is given before the menu loads because the test ends by counting analytics events.
    hub().SetGDPRAnalyticsAndSupport(true);
    hub().AddBoughtSkillId("SHOTGUN");
    enter();
    open("WeaponsButton");
    // The rifle is equipped on a new profile and selected on opening, so the indicator stands in
    // place of the Equip button.
    EXPECT_TRUE(shows("Weapons/Content/Stage/Actions/Equipped"));
    EXPECT_FALSE(shows("Weapons/Content/Stage/Actions/Equip"));
    EXPECT_FALSE(isRinged("Weapons", "ASSAULT_RIFLE"));
    EXPECT_FALSE(isRinged("Weapons", "SHOTGUN"));

    select("Weapons", "SHOTGUN");
    click("Weapons/Content/Stage/Actions/Equip");
    EXPECT_EQ(hub().getActiveWeapon()->id, WeaponIds::WEAPON_PLAYER_SHOTGUN);
    EXPECT_TRUE(shows("Weapons/Content/Stage/Actions/Equipped"));
    EXPECT_FALSE(shows("Weapons/Content/Stage/Actions/Equip"));
    // Gives a ring animation time to play out, so that the checks see the settled state and not a
    // passing one.
    runSeconds(0.5f);
    EXPECT_FALSE(isRinged("Weapons", "SHOTGUN"));
    EXPECT_FALSE(isRinged("Weapons", "ASSAULT_RIFLE"));

    // Going to another screen and back makes the panel choose its selection afresh; it has to land
    // on the weapon now equipped.
    open("GalaxyButton");
    open("WeaponsButton");
    EXPECT_EQ(part("Weapons").find<SkillsPanelHandler>()->getSelectedSkill()->Id, "SHOTGUN");
    // One event for each of the two visits; selecting and equipping in between must add none.
    EXPECT_EQ(eventsSent("analytics", "menu_enterWeapons").size(), 2);
}

TEST_F(SkillPanels, TakingUpAWeaponSoundsOnlyWhileSoundIsOn) {
    hub().AddBoughtSkillId("SHOTGUN");
    hub().AddBoughtSkillId("TESLA_GUN");
    // The first option is the sound, the one this test turns on later; the second stays on
    // throughout, so it alone must not let the source play.
    hub().setSoundOptions(false, true);
    enter();
    open("WeaponsButton");
    const SoundSource& source = *part("Weapons").find<SoundSource>();

    select("Weapons", "SHOTGUN");
    click("Weapons/Content/Stage/Actions/Equip");
    EXPECT_FALSE(source.isPlaying());
    hub().setSoundOptions(true, true);
    // Another weapon is needed, since the shotgun is now equipped and its Equip button is gone.
    select("Weapons", "TESLA_GUN");
    click("Weapons/Content/Stage/Actions/Equip");
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(SkillPanels, GearGoesIntoTheChosenSlotEvenAnEmptyOne) {
    hub().AddBoughtSkillId("CHARGE");
    // Slots count from 0, so this empties the second one, the slot that is clicked further down.
    hub().setActiveSkill(1, SkillIds::PLAYER_SKILL_NONE);
    enter();
    open("GearButton");
    select("Gear", "CHARGE");
    // For gear, Equip changes nothing yet: it opens the popup that asks which slot to fill.
    click("Gear/Content/Stage/Actions/Equip");
    runFrames();

    EXPECT_EQ(textOf("EquipSlots/Window/Header/Title"), "Charge");
    EXPECT_EQ(textOf("EquipSlots/Window/Content/Slots/First/Name"), "Grenade");
    EXPECT_EQ(textOf("EquipSlots/Window/Content/Slots/Second/Name"), "Empty");
    EXPECT_FALSE(shows("EquipSlots/Window/Content/Slots/Second/Icon"));
    // While the popup is open, the canvas beneath ignores taps and the back key has an action of
    // its own. Both must be undone once a slot is chosen, as checked after the click.
    EXPECT_FALSE(Canvas::rootOf(part("Gear"))->takesTaps);
    EXPECT_TRUE(hub().getAndroidBackButton());

    click("EquipSlots/Window/Content/Slots/Second");
    EXPECT_EQ(hub().getActiveSkills()[1], SkillIds::PLAYER_SKILL_CHARGE);
    EXPECT_FALSE(shows("EquipSlots"));
    EXPECT_FALSE(hub().getAndroidBackButton());
    EXPECT_TRUE(Canvas::rootOf(part("Gear"))->takesTaps);
    EXPECT_TRUE(shows("Gear/Content/Stage/Actions/Equipped"));
    // The indicator tells what is on the hero; the cards wear no ring for it.
    for (const std::string_view id : {"GRENADE", "CHARGE", "MINEFIELD"}) EXPECT_FALSE(isRinged("Gear", id)) << id;
}

TEST_F(SkillPanels, TheBackKeyClosesTheSlotPopupAndChangesNothing) {
    hub().AddBoughtSkillId("CHARGE");
    // Held as a copy, so that a change made through the popup would show up in the comparison.
    const auto before = hub().getActiveSkills();
    enter();
    open("GearButton");
    select("Gear", "CHARGE");
    click("Gear/Content/Stage/Actions/Equip");
    // True means that the popup took the key. The Gear panel has to stay open beneath it, so one
    // press closes one layer.
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    EXPECT_FALSE(shows("EquipSlots"));
    EXPECT_EQ(hub().getActiveSkills(), before);
    EXPECT_TRUE(shows("Panels/Gear"));
}

TEST_F(SkillPanels, AListThatFitsIsCentredAndStaysPut) {
    enter();
    // Spawned inactive so that its settings and its parent are in place before it first wakes. The
    // leading slashes make the references start at the scene's root, as the panel does not sit
    // beside the preview.
    const Ref<SceneObject> panel = spawn(R"({from: Prefabs/Menu/WeaponsPanel, name: Short, active: false,
        SkillsPanelHandler: {ConstantNumberOfVisibleSkills: 4, Skills3dManager: /SkillsPreview,
                             SkillUpgradePopup: /Canvas/Popups/SkillUpgrade}})");
    panel->setParent(&part("Canvas/Panels"), Keep::LocalPose);
    panel->setActive(true);
    runFrames(3);
    const UiRect& content = *part("Short/Content/List/Viewport/Content").find<UiRect>();
    const float viewWidth = content.parentRect()->width();

    // Four cards of 208 with 24 between them and 32 at each end.
    EXPECT_EQ(content.width(), 968);
    EXPECT_FALSE(part("Short/Content/List").find<ScrollView>()->isEnabled());
    EXPECT_EQ(content.anchoredPosition().x, (viewWidth - 968) / 2);
    // Showing the panel again must give the same place: centring may not add up from one visit to
    // the next.
    panel->setActive(false);
    panel->setActive(true);
    runFrames();
    EXPECT_EQ(content.anchoredPosition().x, (viewWidth - 968) / 2);

    open("WeaponsButton");
    // Thirteen cards make 64 + 2704 + 288 = 3056, and this full list keeps its scrolling.
    EXPECT_EQ(part("Weapons/Content/List/Viewport/Content").find<UiRect>()->width(), 32 * 2 + 208 * 13 + 24 * 12);
    EXPECT_TRUE(part("Weapons/Content/List").find<ScrollView>()->isEnabled());
}

}  // namespace
}  // namespace corvane
