#pragma once

#include "state/persistent.h"

namespace corvane {

/// The one listener of the store.
// TODO(shop): the catalogue and the purchases.
class ShopManager : public Persistent<ShopManager> {
public:
    /// False while there is no manager.
    static bool areAdsRemoved() { return Instance() && Instance()->AdsRemoved; }

    /// The no-ads product was bought or restored in this run.
    bool AdsRemoved = false;
};

}  // namespace corvane
