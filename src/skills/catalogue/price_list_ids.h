#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// The card rarities, which are the rows of the price table.
CORVANE_ENUM(PriceListIds, LIST_PRICE_COMMON, LIST_PRICE_RARE, LIST_PRICE_EPIC, LIST_PRICE_GALACTIC);

}  // namespace corvane
