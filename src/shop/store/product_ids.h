#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace corvane {

/// The products by the end of their ids. The names are the ends themselves, except that `subscription` stands for
/// "subscription.vip". Stored as numbers.
CORVANE_ENUM(suffix, wel_off_1, wel_off_2, wel_off_3, ext_off_1, ext_off_2, ext_off_3, ext_off_4, ext_off_5,
             cards_off_01, cards_off_2, cards_off_3, cards_off_4, small_hc, medium_hc, large_hc, huge_hc, collosal_hc,
             spe_off_s, spe_off_m, spe_off_l, spe_off_xl, spe_off_xxl, spe_off_xxxl, live_offer_1, live_offer_2,
             live_offer_3, live_offer_4, live_offer_5, live_offer_6, live_offer_7, live_offer_8, live_offer_9,
             live_offer_10, live_offer_11, live_offer_12, live_offer_13, ext_off_6, ext_off_7, ext_off_8, ext_off_9,
             ext_off_10, wel_off_01, ext_off_11, subscription, removeallads);

/// What a designer picks on a purchaser. Three entries are for sale nowhere: SOFFER_1, SPECIALOFFER, SPECIALOFFER_1.
CORVANE_ENUM(ProductList, NONE, SMALL_HC, MEDIUM_HC, LARGE_HC, HUGE_HC, COLLOSAL_HC, EXT_OFF_1, EXT_OFF_2, SOFFER_1,
             SPE_OFF_L, SPE_OFF_M, SPE_OFF_S, SPE_OFF_XL, SPE_OFF_XXL, SPE_OFF_XXXL, SPECIALOFFER, SPECIALOFFER_1,
             WEL_OFF_1, WEL_OFF_2, WEL_OFF_3, LIVE_OFFER_1, LIVE_OFFER_2, LIVE_OFFER_3, LIVE_OFFER_4, LIVE_OFFER_5,
             LIVE_OFFER_6, LIVE_OFFER_7, LIVE_OFFER_8, LIVE_OFFER_9, LIVE_OFFER_10, LIVE_OFFER_11, LIVE_OFFER_12,
             LIVE_OFFER_13, EXT_OFF_3, EXT_OFF_4, EXT_OFF_5, CARDS_OFF_1, CARDS_OFF_2, CARDS_OFF_3, CARDS_OFF_4,
             CARDS_OFF_5, EXT_OFF_6, EXT_OFF_7, EXT_OFF_8, EXT_OFF_9, EXT_OFF_10, EXT_OFF_11, SUBSCRIPTION);

/// The two names that the game relies on.
constexpr std::string_view kSubscriptionSuffix = "subscription.vip";
constexpr std::string_view kNoAdsSuffix = "removeallads";

/// "subscription.vip" for `subscription`, else the value's name.
std::string suffixText(suffix value);
/// The value of a product's end, in any case; none when no value names it, as with "cards_off_5".
std::optional<suffix> suffixOf(std::string_view text);

/// The product that an entry sells: the prefix and its lower-case name, with the exceptions of the store's listing.
/// None for the three that sell nothing; "none", without the prefix, for NONE.
std::optional<std::string> productIdOf(ProductList entry);

}  // namespace corvane
