#pragma once

#include "engine/data/asset.h"
#include "state/game_currency.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

class MenuStateManager;
class Sprite;

/// Tells the player how many coins or gems a purchase lacks, and offers the shop's tile that sells them. The menu arms
/// it at a first report and shows it at the next one.
class NotEnoughCurrencyPopup : public PopupHandler {
public:
    static void describe(Type<NotEnoughCurrencyPopup>& type);

    /// While disarmed it only arms itself.
    void ShowCurrencyPopup(int lackAmount, GameCurrency currency);
    void SetActivePopUpFlag(bool active) { showPopup = active; }
    bool isArmed() const { return showPopup; }
    float TimeToDeactivate() const { return timeToDeactivate; }

    void CloseNotEnoughCashPopup();

private:
    /// Crystals leave the text and the icon as the last report had them.
    void setMoneyLackText(int lackAmount, GameCurrency currency);
    void setCurrencySprite(GameCurrency currency);
    void goToShop(GameCurrency currency);
    static void SendEvent(std::string_view action);

    Ref<Text> moneyLack;
    Ref<Image> currencyImg;
    AssetRef<Sprite> hc, coins;
    Ref<MenuStateManager> stateManager;
    float timeToDeactivate = 3;

    Callback<> prevBackButton;
    bool showPopup = false;
};

}  // namespace corvane
