/*
 * Fills in a price tag; the currency must match "HC" exactly, so "hc" or an empty id gets the
 * other icon.
 */
#include "ui/menu/top_bar/currency_display.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace corvane {

void CurrencyDisplay::describe(Type<CurrencyDisplay>& type) {
    DESCRIBE_FIELDS(type, HCSprite, SCSprite, AmountText, Icon);
}

void CurrencyDisplay::SetDisplayedCurrency(std::string_view currencyID, int amount) {
    Icon->sprite = currencyID == "HC" ? HCSprite : SCSprite;
    AmountText->setText(std::to_string(amount));
}

}  // namespace corvane
