/*
 * Checks that the currency bar follows the player's balances, the controller's mode and the first
 * visit, and that gains, shortfalls and production are heard or seen. The balance checks act on
 * the controller and then compare the label with what the hub holds. A base prepared with standing
 * counts as already visited; entering without it starts the first visit, which hides the shop
 * buttons.
 */
#include <algorithm>

#include "base/ui/base_building_crystal_progress_handler.h"
#include "base/ui/base_building_currencies_panel_handler.h"
#include "base/ui/base_currency_effects_handler.h"
#include "base_support.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/sound_config.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

constexpr int kFreeSlot = 3;

// A missing label reads as (none), so the comparison fails with that text instead of following a
// null reference.
std::string shown(const Ref<Text>& text) { return text ? text->text() : "(none)"; }

bool sounding(SoundIds id) {
    return std::ranges::any_of(SoundConfig::getSpecs(id)->sources,
                               [](const Ref<SoundSource>& source) { return source->isPlaying(); });
}

using BaseCurrencies = BaseTest;

TEST_F(BaseCurrencies, TheBarShowsTheBalancesAndFollowsWhatTheBaseCharges) {
    standing({{kFreeSlot, BUILDING_STANDARD_A}}, 2);
    hub().addGems(100, "Test");
    hub().addCoins(250, "Test", false);
    BaseController& base = enterBase();
    EXPECT_EQ(shown(base.GemsAmountText), toText(hub().getGems()));
    EXPECT_EQ(shown(base.CoinAmountText), toText(hub().getCoins()));
    EXPECT_EQ(shown(base.ResourceAmountText), toText(hub().getCrystals()));
    EXPECT_FALSE(base.PlayerLevelText->object().isActiveSelf()) << "the level is for developers only";

    // Finishing an upgrade for gems, and cancelling one, show on the bar at once.
    select(kFreeSlot);
    ASSERT_TRUE(base.UpgradeBuilding(false));
    base.CompleteBuildingNowFromButton();
    EXPECT_EQ(shown(base.GemsAmountText), toText(hub().getGems()));
    // UpgradeBuilding takes no slot and works on the selected one, so the slot is picked again
    // after the first upgrade is finished.
    select(kFreeSlot);
    ASSERT_TRUE(base.UpgradeBuilding(false));
    // Read after the upgrade has been charged, so a higher balance later is the refund. Without
    // that rise the label check would prove nothing about cancelling.
    const int before = hub().getCrystals();
    base.CancelBuilding();
    ASSERT_GT(hub().getCrystals(), before);
    EXPECT_EQ(shown(base.ResourceAmountText), toText(hub().getCrystals()));

    base.SetCrystals("321");
    EXPECT_EQ(shown(base.ResourceAmountText), "321");
    base.ResetCrystals();
    EXPECT_EQ(shown(base.ResourceAmountText), "0");
}

TEST_F(BaseCurrencies, TheLevelLabelIsWrittenOutsideTheMenuOnlyAndTheMenuLeavesTheBalancesAlone) {
    BaseController& menu = enterMenu();
    const Ref<SceneObject> label = spawn("{name: Label, rect: {size: [400, 40]}, Text: {text: before}}");
    // Both updates write to the same label here, so the unchanged text rules out a write by
    // either.
    menu.PlayerLevelText = label->find<Text>();
    menu.GemsAmountText = label->find<Text>();
    menu.PlayerLevelTextUpdate();
    menu.GemsAmountTextUpdate();
    EXPECT_EQ(label->find<Text>()->text(), "before");

    menu.ControllerMode = BaseControllerMode::MODE_SPECTATOR;
    // The level is written last and replaces the gems on the shared label; in the other order the
    // final text would be the balance.
    menu.GemsAmountTextUpdate();
    menu.PlayerLevelTextUpdate();
    EXPECT_EQ(label->find<Text>()->text(),
              "Player Level: " + toText(hub().getPlayerLevel()) + " [SPECTATOR MODE IS ON]");
}

TEST_F(BaseCurrencies, TheBarFadesAndHidesItsShopButtonsWhileTheFirstVisitRuns) {
    BaseController& base = enterBase();
    const auto bar = base.CurrenciesPanel->find<BaseBuildingCurrenciesPanelHandler>();
    const auto group = base.CurrenciesPanel->find<CanvasGroup>();
    EXPECT_FALSE(bar->CrystalsButtonTapArea->isActiveSelf()) << "the first visit has begun";
    EXPECT_FALSE(bar->GemsButtonTapArea->isActiveSelf());
    base.HideCurrenciesPanel();
    runSeconds(0.6f);
    EXPECT_EQ(group->alpha(), 0);
    base.RestoreCurrenciesPanel();
    // At 0.25 s the fade is under way and at 0.6 s in total it is done, so both the gradual rise
    // and its end are seen.
    runSeconds(0.25f);
    EXPECT_GT(group->alpha(), 0);
    EXPECT_LT(group->alpha(), 1);
    runSeconds(0.35f);
    EXPECT_EQ(group->alpha(), 1);

    bar->BaseBuildingTutorialStateChanged(true);
    EXPECT_FALSE(bar->CrystalsButtonTapArea->isActiveSelf());
    EXPECT_FALSE(bar->GemsButtonTapArea->isActiveSelf());
    bar->BaseBuildingTutorialStateChanged(false);
    EXPECT_TRUE(bar->CrystalsButtonTapArea->isActiveSelf());
    EXPECT_TRUE(bar->GemsButtonTapArea->isActiveSelf());
}

TEST_F(BaseCurrencies, AGainSoundsAfterItsFirstSecondAndAShortfallBuzzesAtOnce) {
    BaseController& base = enterBase();
    base.CrystalsAmountIncreasedFX();
    runSeconds(0.5f);
    // Gains come at 0 and 0.5 s. At 1.3 s the first alone would have sounded already; the second
    // moved the start to about 1.5 s, which the check at 1.6 s confirms.
    base.CrystalsAmountIncreasedFX();
    runSeconds(0.8f);
    EXPECT_FALSE(sounding(SoundIds::SOUND_EXP_LOOP)) << "the second gain started the second again";
    runSeconds(0.3f);
    EXPECT_TRUE(sounding(SoundIds::SOUND_EXP_LOOP));

    EXPECT_FALSE(sounding(SoundIds::SOUND_NOT_ENOUGH_CURRENCY));
    base.GemsCurrencyEffectsHandler->NotEnoughCurrency();
    runFrames();
    EXPECT_TRUE(sounding(SoundIds::SOUND_NOT_ENOUGH_CURRENCY));
}

TEST_F(BaseCurrencies, AGeneratorShowsItsGaugeWhileItProduces) {
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
    enterBase();
    runFrames(2);
    const auto gauge =
        slot(kSlotOfGenerator).Object->findInChildren<BaseBuildingCrystalProgressHandler>(Search::InactiveToo);
    ASSERT_TRUE(gauge);
    EXPECT_TRUE(gauge->CrystalsProgressRoot->isActive());

    activity(kSlotOfGenerator).SetCrystalsHandlerActive(true, 0.25f);
    EXPECT_FLOAT_EQ(gauge->CrystalsProgressFill->find<Image>()->fillAmount(), 0.25f);
    // The fill is written only while showing and with a fraction of at least 0, so neither -1 here
    // nor the 0.5 passed on hiding moves it from 0.25.
    activity(kSlotOfGenerator).SetCrystalsHandlerActive(true, -1);
    EXPECT_FLOAT_EQ(gauge->CrystalsProgressFill->find<Image>()->fillAmount(), 0.25f) << "below 0 leaves the fill";
    activity(kSlotOfGenerator).SetCrystalsHandlerActive(false, 0.5f);
    EXPECT_FALSE(gauge->CrystalsProgressRoot->isActive());
    EXPECT_FLOAT_EQ(gauge->CrystalsProgressFill->find<Image>()->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace corvane
