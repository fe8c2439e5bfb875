/*
 * Reports a purchase the player cannot afford and leads either to the shop or back to where they
 * were. ShowCurrencyPopup works in pairs of calls: one sets showPopup and returns, the next clears
 * it, fills in the text and icon and opens the popup. Both ways out send an analytics event, set
 * the Android back button and then close, and they differ in what the back button does afterwards.
 */
#include "shop/screen/not_enough_currency_popup.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/menu/menu_state_manager.h"

namespace corvane {

void NotEnoughCurrencyPopup::describe(Type<NotEnoughCurrencyPopup>& type) {
    type.base<PopupHandler>();
    DESCRIBE_FIELDS(type, moneyLack, currencyImg, hc, coins, stateManager, timeToDeactivate);
    DESCRIBE_METHODS(type, CloseNotEnoughCashPopup);
}

void NotEnoughCurrencyPopup::ShowCurrencyPopup(int lackAmount, GameCurrency currency) {
    // A disarmed call shows nothing, so its amount is dropped and the popup takes the figures of
    // the call that opens it. SetActivePopUpFlag(true) lets the very next call open it.
    if (!showPopup) {
        showPopup = true;
        return;
    }
    GameData& hub = *GameData::Instance();
    // Must be read before the next line replaces it, since CloseNotEnoughCashPopup puts this
    // action back.
    prevBackButton = hub.getAndroidBackButton();
    hub.setAndroidBackButtonAction({this, &NotEnoughCurrencyPopup::CloseNotEnoughCashPopup});
    showPopup = false;

    setMoneyLackText(lackAmount, currency);
    setCurrencySprite(currency);
    ShowPopup({.headerText = Localizer::text("NOT_ENOUGH_" + std::string(enumName(currency))),
               .popupText = Localizer::text("BUY_MORE"),
               .popupTitle = "NotEnoughCash",
               .okButton = Localizer::text("YES"),
               .backButton = Localizer::text("RATE_US_LATER"),
               .ok = {this, [this, currency] { goToShop(currency); }},
               .back = {this, &NotEnoughCurrencyPopup::CloseNotEnoughCashPopup}});
}

void NotEnoughCurrencyPopup::setMoneyLackText(int lackAmount, GameCurrency currency) {
    if (currency == GameCurrency::COINS)
        moneyLack->setText(formatText(Localizer::text("NO_COINS_POP_PUP"), lackAmount));
    if (currency == GameCurrency::GEMS) moneyLack->setText(formatText(Localizer::text("NO_GEMS_POP_UP"), lackAmount));
}

void NotEnoughCurrencyPopup::setCurrencySprite(GameCurrency currency) {
    if (currency == GameCurrency::COINS) currencyImg->sprite = coins;
    if (currency == GameCurrency::GEMS) currencyImg->sprite = hc;
}

void NotEnoughCurrencyPopup::goToShop(GameCurrency currency) {
    SendEvent("goToStore");
    stateManager->OpenShop(currency);
    // The saved action is not restored here: the player moves on to the shop instead of returning
    // to the earlier screen.
    GameData::Instance()->setAndroidBackButtonAction(nullptr);
    ClosePopup();
}

void NotEnoughCurrencyPopup::CloseNotEnoughCashPopup() {
    SendEvent("cancel");
    GameData::Instance()->setAndroidBackButtonAction(prevBackButton);
    ClosePopup();
}

void NotEnoughCurrencyPopup::SendEvent(std::string_view action) {
    AnalyticsManager::SendEvent("menu_lackCurrencyPopUp", AnalyticsEventBuilder().AddParam("action", action));
}

}  // namespace corvane
