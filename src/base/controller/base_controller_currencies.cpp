// The parts of `BaseController` that show the player's balances on the base's currencies bar, play their effects,
// and open and close the base's own shop.

#include "base/controller/base_controller.h"
#include "base/ui/base_building_currencies_panel_handler.h"
#include "base/ui/base_currency_effects_handler.h"
#include "base/ui/base_shp_panel_snap_handler.h"
#include "engine/core/text.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "level/session/level_controller.h"
#include "shell/analytics/analytics_manager.h"
#include "state/game_data.h"
#include "ui/mission/pause_screen_handler.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

using enum BaseControllerMode;

GameData& hub() { return *GameData::Instance(); }

}  // namespace

// Whatever changes the crystal balance has to call this, as the text is only read from the hub
// here and is not refreshed by itself. A base without this label is accepted and skipped.
void BaseController::ResourceAmountTextUpdate() {
    if (ControllerMode == MODE_STANDARD && ResourceAmountText) ResourceAmountText->setText(toText(hub().getCrystals()));
}

void BaseController::CoinAmountTextUpdate() {
    if (ControllerMode == MODE_STANDARD && CoinAmountText) CoinAmountText->setText(toText(hub().getCoins()));
}

void BaseController::GemsAmountTextUpdate() {
    if (ControllerMode == MODE_STANDARD && GemsAmountText) GemsAmountText->setText(toText(hub().getGems()));
}

// Unlike the three balances, the level is also written in spectator mode, with a suffix that marks
// it: level 7 reads "Player Level: 7 [SPECTATOR MODE IS ON]" there, and plain "Player Level: 7" in
// the base's own scene.
void BaseController::PlayerLevelTextUpdate() {
    if (ControllerMode == MODE_MENU || !PlayerLevelText) return;
    std::string text = "Player Level: " + toText(hub().getPlayerLevel());
    if (ControllerMode == MODE_SPECTATOR) text += " [SPECTATOR MODE IS ON]";
    PlayerLevelText->setText(text);
}

// Can be called in any mode, because each update checks the mode and its own label. In spectator
// mode only the level text changes, and in the menu nothing does.
void BaseController::UpdateCurrencyTexts() {
    ResourceAmountTextUpdate();
    CoinAmountTextUpdate();
    GemsAmountTextUpdate();
    PlayerLevelTextUpdate();
}

void BaseController::CrystalsAmountIncreasedFX() {
    if (CrystalsCurrencyEffectsHandler) CrystalsCurrencyEffectsHandler->CurrencyAmountIncreased();
}

void BaseController::CrystalsAmountDecreesedFX() {
    if (CrystalsCurrencyEffectsHandler) CrystalsCurrencyEffectsHandler->CurrencyAmountDecreased();
}

void BaseController::GemsAmountDecreesedFX() {
    if (GemsCurrencyEffectsHandler) GemsCurrencyEffectsHandler->CurrencyAmountDecreased();
}

// A burst, as for a spend: the tile that gave the gems plays its own gain.
void BaseController::GemsAmountIncreesedFX() {
    if (GemsCurrencyEffectsHandler) GemsCurrencyEffectsHandler->CurrencyAmountDecreased();
}

void BaseController::ShowGemsShop(int SectionToSnapTo) {
    if (!GemsShopPanel || !TutorialSeen) return;
    // Only the step from closed to open counts the panel and takes the back key. A call while the
    // shop is open, such as ShowGemsShop(2) over the crystal offers, goes straight to the snap, so
    // that one HideGemsShop still balances the count of shown panels.
    if (!GemsShopPanel->isActiveSelf()) {
        // The panel reads the opaque-background request as it comes on, so the request is cleared after.
        GemsShopPanel->setActive(true);
        SetOnUiPanelIsShownAction(true);
        if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
            back->SetAndroidBackButton({this, &BaseController::HideGemsShop});
        GemsShopBackgroundFullBlack = false;
    }
    // 0 or less leaves the shop at the section where it stands.
    if (SectionToSnapTo <= 0) return;
    if (const Ref<BaseShpPanelSnapHandler> snap = GemsShopPanel->find<BaseShpPanelSnapHandler>())
        snap->SnapTo(SectionToSnapTo);
}

void BaseController::HideGemsShop() {
    if (!GemsShopPanel) return;
    GemsShopPanel->setActive(false);
    SetOnUiPanelIsShownAction(false);
    // An empty action takes the place of the one set on opening, so the back key no longer calls
    // HideGemsShop for a shop that is already closed.
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton({});
    // Gems and crystals may have changed while the shop was open, so both labels are read again
    // from the hub.
    GemsAmountTextUpdate();
    ResourceAmountTextUpdate();
    // Runs on every close, bought or not; it returns by itself while the level is running.
    UnPauseGameAfterPurchaseinBase();
}

// Also false when there is no level controller, so the bar's buttons do nothing then.
bool BaseController::baseLevelRuns() const { return LevelController && LevelController->gameRunning; }

void BaseController::ShowShopForCrystalsFromTopbar() {
    if (!baseLevelRuns()) return;
    // The tap is reported before ShowGemsShop looks at TutorialSeen, so it counts even when the
    // shop stays shut.
    AnalyticsManager::SendEvent("menu_crystalstap");
    AnalyticsManager::UpdateUserProperties();
    ShowGemsShop(BaseShpPanelSnapHandler::kCrystalsSection);
}

void BaseController::ShowShopForGemsFromTopbar() {
    if (!baseLevelRuns()) return;
    AnalyticsManager::SendEvent("menu_hcBaseTap");
    AnalyticsManager::UpdateUserProperties();
    ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
}

void BaseController::UnPauseGameAfterPurchaseinBase() {
    if (ControllerMode != MODE_STANDARD || !LevelController || LevelController->gameRunning) return;
    // The pause screen is looked up by its object's name. If that object is renamed or absent, the
    // base simply stays paused.
    const Ref<SceneObject> pauseObject = SceneObject::findByName("PauseBase");
    const Ref<PauseScreenHandler> pause = pauseObject ? pauseObject->find<PauseScreenHandler>() : nullptr;
    if (!pause) return;
    pause->SetIsPaused(false);
    pause->resumeGame();
}

void BaseController::HideCurrenciesPanel() {
    if (!CurrenciesPanel) return;
    if (const auto panel = CurrenciesPanel->find<BaseBuildingCurrenciesPanelHandler>()) panel->Hide();
}

void BaseController::RestoreCurrenciesPanel() {
    if (!CurrenciesPanel) return;
    if (const auto panel = CurrenciesPanel->find<BaseBuildingCurrenciesPanelHandler>()) panel->Restore();
}

}  // namespace corvane
