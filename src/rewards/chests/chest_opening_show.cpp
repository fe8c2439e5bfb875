// What the chest opening panel shows and plays: the chest, the dealing of its cards, and the buttons after it.
#include "engine/animation/clip_player.h"
#include "engine/core/format.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/audio/audio_manager.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr int kCardsInOneRow = 4;
constexpr float kChestScaleSeconds = 0.6f;
constexpr float kChestScaleDelay = 0.02f;
constexpr float kPauseAfterOpening = 0.05f;
constexpr float kOpeningWithoutModel = 1;
constexpr float kSecondsPerCard = 0.4f;
constexpr float kPauseBeforeContinue = 1;

}  // namespace

void ChestOpeningPanelHandler::layOutCards() {
    const int cards = displayedCardsAmount();
    TokensGridLayoutGroup->setEnabled(true);
    // From four cards on, the cards and the coin tile share two rows, and the division rounds the
    // columns up: 5 cards and the coins are 6 tiles in (5 + 2) / 2 = 3 columns, 7 cards and the
    // coins 8 tiles in 4. Up to three cards fit in one row of four with the coins.
    TokensGridLayoutGroup->setColumns(cards < kCardsInOneRow ? kCardsInOneRow : (cards + 2) / 2);
    BonusGemsParent->setActive(false);
    CardEffects::readyToBringIn(*CurrencyObject, false);
    // Goes through all the views, not just those in use, because an earlier opening may have shown
    // more cards than this one.
    for (int i = 0; i < std::ssize(SkillCardHandlers); ++i)
        CardEffects::readyToBringIn(SkillCardHandlers[i]->object(), i < cards);
}

// Matches the model by the chest asset's own name, unlike the details panel, which goes by name3D.
Ref<ClipPlayer> ChestOpeningPanelHandler::chestModel() const {
    const std::string& id = getCurrentChestConfig()->name();
    const auto found =
        std::ranges::find(ChestsForAnimation, id, [](const auto& model) { return model->object().name(); });
    return found == ChestsForAnimation.end() ? nullptr : *found;
}

void ChestOpeningPanelHandler::presentChest() {
    const TokenCurrencyChest& chest = *getCurrentChestConfig();
    TapToOpen->setActive(!chest.isNotShowingChest);
    SplendorParticles->play();
    for (const Ref<ClipPlayer>& model : ChestsForAnimation) model->object().setActive(false);
    CardEffects::readyToBringIn(*ChestsParent, true);
    if (chest.isNotShowingChest) return;

    if (const Ref<ClipPlayer> model = chestModel()) {
        model->object().setActive(true);
        model->play("idle");
    }
    tween(ChestsParent).scaleTo(1).seconds(kChestScaleSeconds).ease(Ease::OutBack).delay(kChestScaleDelay);
    AudioManager::Instance()->playSound(chest.ChestShowSound);
}

void ChestOpeningPanelHandler::TapToOpenClicked() {
    const TokenCurrencyChest& chest = *getCurrentChestConfig();
    TapToOpen->setActive(false);
    SplendorParticles->stop();
    start(delayedGridLayoutGroupDisable());
    AudioManager::Instance()->playSound(chest.isNotShowingChest ? ShowCardsSound : chest.ChestOpenSound);
    if (chest.isNotShowingChest) return dealCards(0);

    const Ref<ClipPlayer> model = chestModel();
    if (model) model->play("open");
    // The cards wait for the lid: an opening clip of 1.2 seconds puts the first card at 1.25. A
    // chest without a model has no clip to measure and gets a flat second.
    dealCards(model ? model->length("open") + kPauseAfterOpening : kOpeningWithoutModel);
}

// Schedules the whole deal up front. From a delay of 1 second, three cards appear at 1, 1.4 and
// 1.8, the coins at 2.2 and the Continue button at 3.2. After the loop, index equals the number of
// cards, which is how delayedAppearAnimation recognises the coin tile.
void ChestOpeningPanelHandler::dealCards(float delay) {
    int index = 0;
    for (const auto& [skill, amount] : contents.cards()) {
        SkillCardHandler& view = *SkillCardHandlers.at(index);
        view.SetMultipleAmount(amount);
        view.setSkill(skill);
        view.Refresh();
        start(delayedAppearAnimation(view.object(), index++, delay));
        delay += kSecondsPerCard;
    }
    if (contents.allCoins() != 0) {
        CurrencyObject->setActive(true);
        CurrencyText->setText(formatText("x {0}", contents.allCoins()));
        start(delayedAppearAnimation(CurrencyObject, index, delay));
    }
    start(delayedContinueButtonShow(delay + kPauseBeforeContinue));
    GameData::Instance()->SendSkillStatusEvent();
}

Routine ChestOpeningPanelHandler::delayedGridLayoutGroupDisable() {
    // Once it has placed the cards, the grid must let go of them.
    co_await WaitUtils::General::WaitForEndOfFrame;
    // By the end of the frame dealCards has switched the coin tile on, if there are coins, so this
    // pass places it along with the cards.
    TokensGridLayoutGroup->apply();
    TokensGridLayoutGroup->setEnabled(false);
}

Routine ChestOpeningPanelHandler::delayedAppearAnimation(Ref<SceneObject> target, int particlesIndex, float delay) {
    co_await seconds(delay);
    if (particlesIndex < displayedCardsAmount()) {
        cardEffects.bringInCard(target, contents.cards()[particlesIndex].skill->priceList());
    } else {
        cardEffects.bringInCoins(target);
    }
}

void ChestOpeningPanelHandler::DestroyUnusedCardEffects() { cardEffects.destroyAll(); }

Routine ChestOpeningPanelHandler::delayedContinueButtonShow(float delay) {
    co_await seconds(delay);
    // The growing tween may still be running, and must not pull the scale against the one that
    // shrinks the chest away.
    tween(ChestsParent).stop();
    tween(ChestsParent).scaleTo(0).seconds(kChestScaleSeconds).ease(Ease::InBack).delay(kChestScaleDelay);
    ContinueButton->setActive(true);
    BonusGemsParent->setActive(contents.refundedGems() > 0);
    BonusGemsAmountText->setText(std::to_string(contents.refundedGems()));

    // Until the tutorial is completed, the fade button and the video offer stay off, and Continue
    // is the button left to press.
    if (!GameData::Instance()->isTutorialCompleted()) co_return;
    FadeButton->setEnabled(true);
    if (Scenes::active() != "MainMenu" && !doubleRewardClicked && !SkipDoubleChestButtonOnce) {
        // The handle is kept so that AnotherChestClicked can end the polling, which has no end of
        // its own and would show the button again on its next pass.
        offerRefresh = start(updateAnotherChestButton());
    }
}

}  // namespace corvane
