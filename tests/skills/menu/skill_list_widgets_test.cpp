/*
 * Checks the small widgets of the skill lists one by one, each spawned from a prefab or a short
 * scene description and without the menu around it. Skills come from the game's catalogue through
 * skillOf, while ownership, levels and cards are changed in the hub. A widget is handed its skill,
 * then its texts, colours, sizes and active flags are read. Several tests reuse one widget on
 * purpose, to show that nothing is left over from the skill or state before.
 */
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/locked_skill_handler.h"
#include "skills/menu/popup_select_equip_slot.h"
#include "skills/menu/selection_circle.h"
#include "skills/menu/skill_button_handler.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

using SkillListWidgets = CatalogueTest;

AssetRef<Skill> skillOf(std::string_view id) { return GameData::Instance()->getSkills()->SkillsDictionary.at(id); }

TEST_F(SkillListWidgets, TheSelectionRingShowsAtOnceTheFirstTimeAndAnimatesAfter) {
    const Ref<SceneObject> ring = spawn("{active: false, rect: {size: 100}, Image: {}, SelectionCircle: {}}");
    SelectionCircle& circle = *ring->find<SelectionCircle>();
    // Deselecting a ring that was never shown must leave it hidden and start no animation.
    circle.Deselect();
    EXPECT_FALSE(ring->isActive());

    circle.Select();
    EXPECT_TRUE(ring->isActive());
    // No time has passed since Select(), so full size here means that the first showing skips the
    // animation.
    EXPECT_EQ(ring->localScale(), Vec3::one());
    circle.Select();
    circle.Deselect();
    runSeconds(0.2f);
    // On leaving, the ring grows past its size and is still active at 0.2 s; it is switched off
    // only by 0.5 s.
    EXPECT_GT(ring->localScale().x, 1);
    runSeconds(0.3f);
    EXPECT_FALSE(ring->isActive());

    circle.Select();
    // From the second showing on, the ring starts at 1.3 and shrinks to 1 within 0.7 s. White at
    // the end means the fade has also run to full opacity.
    EXPECT_EQ(ring->localScale().x, 1.3f);
    runSeconds(0.7f);
    EXPECT_EQ(ring->localScale(), Vec3::one());
    EXPECT_EQ(ring->find<Image>()->color(), Color::white());
}

TEST_F(SkillListWidgets, AButtonShowsTheBadgeAndAGreenBarOnlyWhileTheCardsPayForTheNextLevel) {
    const AssetRef<Skill> rifle = skillOf("ASSAULT_RIFLE");
    ASSERT_FALSE(rifle->IsLocked());
    const Ref<SceneObject> card = spawn("from: Prefabs/Menu/SkillButton");
    SkillButtonHandler& button = *card->find<SkillButtonHandler>();
    const Image& fill = *card->findChild("Progress/Fill")->find<Image>();
    const auto required = [&](int level) { return rifle->priceList().getRequiredTokensAtLevel(level); };
    // Levels count from 0, so the last one is Levels() - 1. The price list still answers for the
    // level after it, and the last two steps rely on that.
    const int lastLevel = rifle->Levels() - 1;
    const int beyond = required(lastLevel + 1);
    constexpr Color kGreen{0.2f, 0.67f, 0.06f, 1};
    constexpr Color kBlue{0.1f, 0.5f, 0.8f, 1};

    // Each step adds levels and cards to what the rifle has.
    const std::vector<std::tuple<const char*, int, int, std::string, bool, Color, float>> steps{
        {"one card short", 0, 0, "0 / 1", false, kBlue, 0},
        {"enough", 0, 1, "1 / 1", true, kGreen, 1},
        {"last level", lastLevel, 0, "MAX", false, kBlue, 1},
        {"beyond the last", 1, 0, "1 / " + std::to_string(beyond), false, kBlue, 1.0f / static_cast<float>(beyond)},
        {"beyond the last with enough cards", 0, beyond - 1, std::to_string(beyond) + " / " + std::to_string(beyond),
         false, kBlue, 1},
    };
    // The table is built on these two values: a first price of 1 gives "0 / 1", and a price above
    // 1 past the end keeps one card from being enough there.
    ASSERT_EQ(required(0), 1);
    ASSERT_GT(beyond, 1);
    for (const auto& [what, levels, tokens, progress, hasBadge, fillColor, fillAmount] : steps) {
        SCOPED_TRACE(what);
        // State piles up from step to step, so their order matters. The card added in "enough" is
        // not spent by raising the level, which is why the step beyond the last shows 1 card and
        // not 0.
        if (levels > 0) hub().increaseSkillLevel(rifle->Id, levels);
        if (tokens > 0) hub().addTokens(rifle->Id, tokens);
        button.SetSkill(rifle);
        button.Refresh();
        EXPECT_EQ(card->findChild("Progress/Label")->find<Text>()->text(), progress);
        EXPECT_EQ(card->findChild("Badge")->isActiveSelf(), hasBadge);
        EXPECT_EQ(fill.color(), fillColor);
        EXPECT_FLOAT_EQ(fill.fillAmount(), fillAmount);
    }
}

TEST_F(SkillListWidgets, ALongLockTextIsGivenAFixedWidthAndAShortOneKeepsItsOwn) {
    const auto lockWidth = [&](std::string_view id, int size) {
        // A new card for each call, so that a width fixed for one text cannot carry over to the
        // next. The override changes only the font size.
        const Ref<SceneObject> card = spawn(
            "{from: Prefabs/Menu/SkillButton, override: {Lock/Label: {Text: {size: " + std::to_string(size) + "}}}}");
        card->find<SkillButtonHandler>()->SetSkill(skillOf(id));
        // The label's width is known only after the layout has run.
        runFrames(2);
        return card->findChild("Lock/Label")->find<UiRect>()->width();
    };
    // The short text stays under 150 by its own measure; the long one must be exactly 160,
    // whatever it would have needed.
    EXPECT_LT(lockWidth("SHOTGUN", 24), 150);
    EXPECT_EQ(lockWidth("GUARDIAN", 48), 160);
}

TEST_F(SkillListWidgets, TheLockBoxSaysWhatUnlocksASkillAndOffersItsPrice) {
    const Ref<SceneObject> box = spawn(R"(
rect: {size: [400, 200]}
LockedSkillHandler: {HCSprite: Sprites/Icons/Gem, SCSprite: Sprites/Icons/Coin, AmountText: ./Unlock/Amount, Icon: ./Unlock/Icon,
                     UnlockButton: ./Unlock, LockedSkillInfo: ./Info}
children:
  - {name: Info, rect: {size: [300, 64]}, Text: {markup: true}}
  - {name: Unlock, rect: {size: 100}, Image: {}, Button: {}, children: [{name: Amount, Text: {}}, {name: Icon, Image: {}}]}
)");
    LockedSkillHandler& lock = *box->find<LockedSkillHandler>();
    const auto info = [&] { return box->findChild("Info")->find<Text>()->text(); };

    lock.SetLockedSkill(skillOf("SHOTGUN"));
    EXPECT_EQ(info(), "Unlocks at level 4");
    EXPECT_EQ(box->findChild("Unlock/Amount")->find<Text>()->text(), "120");
    EXPECT_EQ(box->findChild("Unlock/Icon")->find<Image>()->sprite->name(), "Gem");

    lock.SetLockedSkill(skillOf("SPACE_SWORD"));
    EXPECT_THAT(info(), testing::MatchesRegex("Claim 12 <color=#[0-9A-F]{8}>Bronze</color> trophies to unlock"));
    // Not for sale: the box shrinks to its text.
    EXPECT_FALSE(box->findChild("Unlock")->isActive());
    // The text's height of 64 and 30 around it.
    EXPECT_EQ(box->find<UiRect>()->height(), 64 + 30);

    lock.SetLockedSkill(skillOf("SHOTGUN"));
    // The same box must grow back to its designed height of 200 when a skill with a price follows
    // one without.
    EXPECT_EQ(box->find<UiRect>()->height(), 200);
    int clicks = 0;
    lock.SetActionOnClick(Callback<>::unowned([&] { ++clicks; }));
    // The second action replaces the first. Were both kept, one click would give 11.
    lock.SetActionOnClick(Callback<>::unowned([&] { clicks += 10; }));
    box->findChild("Unlock")->find<Button>()->click();
    EXPECT_EQ(clicks, 10);

    // Owning the skill does not change the sentence: the box still names the level.
    hub().AddBoughtSkillId("GRENADE");
    lock.SetLockedSkill(skillOf("GRENADE"));
    EXPECT_EQ(info(), "Unlocks at level 4");
}

TEST_F(SkillListWidgets, ASlotsIconSwaysWhileTheSlotIsShown) {
    const Ref<SceneObject> slot = spawn(R"({rect: {size: 200}, EquipSlotButton: {Icon: ./Icon, NameText: ./Name},
        children: [{name: Icon, rect: {size: 100}, Image: {}}, {name: Name, Text: {}}]})");
    SceneObject& icon = *slot->findChild("Icon");
    // deltaAngle brings the angle into the range around 0, so a stored 330 reads as -30.
    EXPECT_NEAR(deltaAngle(0, icon.localEulerAngles().z), -30, 0.1f);
    // One sweep takes 0.8 s and a full sway 1.6 s. The tolerance is wider from here on because
    // frames need not land exactly on the turning point.
    runSeconds(0.8f);
    EXPECT_NEAR(deltaAngle(0, icon.localEulerAngles().z), 30, 1);
    runSeconds(0.8f);
    EXPECT_NEAR(deltaAngle(0, icon.localEulerAngles().z), -30, 1);
}

}  // namespace
}  // namespace corvane
