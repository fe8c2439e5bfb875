/*
 * Works through ChestsConfigs from the front, one chest for each time the object is switched on.
 * Enabling draws and saves the contents, then hands them to the display methods; disabling either
 * ends the list or drops the front chest and has the panel switched on again at the end of the
 * frame. Two flags tell these switches apart: isReopening for a second draw of the same chest,
 * isNextChestWaiting for the step to the next one.
 */
#include "rewards/chests/chest_opening_panel_handler.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/transitions/transition_manager.h"
#include "shop/ads/rewarded_video.h"
#include "skills/cards/skill_card_handler.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {

void ChestOpeningPanelHandler::describe(Type<ChestOpeningPanelHandler>& type) {
    DESCRIBE_FIELDS(type, TokensGridLayoutGroup, CardsGrid, SkillCardPrefab, CurrencyObject, CurrencyText,
                    ContinueButton, DoubleChestButton, TapToOpen, SplendorParticles, ChestsParent, ChestsForAnimation,
                    FadeButton, BonusGemsParent, BonusGemsAmountText, ShowCardsSound, SceneToLoad, canChangeScene);
    DESCRIBE_METHODS(type, TapToOpenClicked, OnContinueClicked, AnotherChestClicked);
}

void ChestOpeningPanelHandler::onCreate() {
    // The views are made once, as many as a chest can give, and reused for each opening. The coin
    // tile then moves behind them, to stay last in the row.
    for (int i = 0; i < ChestContents::kMostCards; ++i)
        SkillCardHandlers.push_back(instantiate(SkillCardPrefab, CardsGrid));
    CurrencyObject->makeLastSibling();
}

void ChestOpeningPanelHandler::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    const AssetRef<TokenCurrencyChest> chest = getCurrentChestConfig();
    hub->disableAndroidBackButton();
    keepTheChestsOwed(std::exchange(isNextChestWaiting, false));
    contents = ChestContents::draw(chest, ForcedTokensCount);
    hub->savePlayerData();
    if (SendPurchaseAnalytics) {
        AnalyticsManager::SendPurchase(chest->ChestName, AnalyticsManager::Currency::HC, chest->GemsCost, 1);
    }

    ContinueButton->setActive(false);
    DoubleChestButton->setActive(false);
    FadeButton->setEnabled(false);
    layOutCards();
    presentChest();
    // A chest that is not shown gets no tap, so the deal starts here. It needs the views that
    // layOutCards has just prepared.
    if (chest->isNotShowingChest) TapToOpenClicked();
}

/// The save that holds a chest's cards also holds what of the list is still to come, and no longer the chest itself, so
/// that a run that ends before the list is through opens the rest at the next launch. The same chest drawn again for a
/// video was not owed.
void ChestOpeningPanelHandler::keepTheChestsOwed(bool isNextOfTheList) {
    if (isReopening) return;
    ChestContents::forgetOwed(getCurrentChestConfig());
    // For a list of A, B and C, opening A forgets A and owes B and C. When B follows, only B is
    // forgotten, since C is already recorded and would otherwise be owed twice.
    if (isNextOfTheList) return;
    for (std::size_t i = 1; i < ChestsConfigs.size(); ++i) ChestContents::owe(ChestsConfigs[i], 0);
}

void ChestOpeningPanelHandler::addChest(AssetRef<TokenCurrencyChest> chest) {
    // An open panel kept what was still to come when it opened; this one comes on top.
    if (object().isActive()) ChestContents::owe(chest, 0);
    ChestsConfigs.push_back(std::move(chest));
}

void ChestOpeningPanelHandler::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub || isReopening) return;
    hub->setAndroidBackButtonAction(nullptr);
    if (ChestsConfigs.size() <= 1) {
        SendPurchaseAnalytics = true;
        return;
    }
    ChestsConfigs.erase(ChestsConfigs.begin());
    isNextChestWaiting = true;
    // The hub runs the routine because this object is just being switched off. The wait also lets
    // OnContinue pay the closed chest first: enabling the panel at once would overwrite contents
    // while its coins are unpaid.
    hub->start(openAnotherChest(object()));
}

Routine ChestOpeningPanelHandler::openAnotherChest(Ref<SceneObject> panel) {
    co_await WaitUtils::General::WaitForEndOfFrame;
    if (panel) panel->setActive(true);
}

void ChestOpeningPanelHandler::OnContinueClicked() {
    ClosePanel();
    OnContinue();
}

void ChestOpeningPanelHandler::OnContinue() {
    DestroyUnusedCardEffects();
    contents.payAll();
    // Whatever the action sets up on the panel for a later chest is cleared with it.
    if (ContinueButtonAction) {
        ContinueButtonAction();
        ContinueButtonAction = nullptr;
    }
    GameData::Instance()->savePlayerData();

    if (canChangeScene && Scenes::active() != SceneToLoad) {
        Time::setScale(1);
        TransitionManager::request(SceneToLoad);
    }
    SkipDoubleChestButtonOnce = false;
    ForcedTokensCount = 0;
}

void ChestOpeningPanelHandler::grantWhatIsOwed() {
    if (!GameData::Instance()) return;
    contents.payAll();
    const bool isFirstUnopened = std::exchange(isNextChestWaiting, false);
    if (!isFirstUnopened && !object().isActive()) return;

    // With A open in a list of A, B and C, A is already drawn, so the loop starts at B. Between A
    // and B the list is B and C with neither drawn, so it starts at 0. Trimming the list and
    // clearing the flag keep a second call, on quit and then on destroy, from granting them again.
    for (std::size_t i = isFirstUnopened ? 0 : 1; i < ChestsConfigs.size(); ++i) {
        ChestContents::forgetOwed(ChestsConfigs[i]);
        ChestContents::draw(ChestsConfigs[i], 0).payAll();
    }
    if (ChestsConfigs.size() > 1) ChestsConfigs.resize(1);
}

Routine ChestOpeningPanelHandler::updateAnotherChestButton() {
    while (true) {
        DoubleChestButton->setActive(isRewardedVideoReady());
        co_await WaitUtils::General::WaitFor250Ms;
    }
}

void ChestOpeningPanelHandler::AnotherChestClicked() {
    DestroyUnusedCardEffects();
    doubleRewardClicked = true;
    offerRefresh.stop();
    DoubleChestButton->setActive(false);
    // The second draw replaces contents, so the refunds of the first are paid now or would be
    // lost. The chest's own coins wait: they are paid once, by Continue, from whichever draw is
    // then current.
    contents.payRefunds();
    if (const Ref<AdvertisementManager> ads = AdvertisementManager::Instance()) {
        ads->ShowRewardedVideoWithEvents({this, &ChestOpeningPanelHandler::OnRewardedVideoEnded}, "anotherChest",
                                         "anotherChest", false, "");
    }
}

void ChestOpeningPanelHandler::OnRewardedVideoEnded(bool success) {
    if (!success || !object().isActive()) return;
    // Has to cover both switches: it keeps onDisable from moving on to the next chest, and
    // onEnable from touching the record of owed chests.
    isReopening = true;
    ClosePanel();
    SendPurchaseAnalytics = false;
    object().setActive(true);
    isReopening = false;
}

}  // namespace corvane
