#pragma once

#include <vector>

#include "shell/start_up_test.h"
#include "shop/ads/advertisement_manager.h"
#include "shop/store/shop_manager.h"

namespace corvane {

/// Begins in the menu of a returning player, with an ad of each kind loaded and neither interstitial rule switched on.
class AdsTest : public StartUpTest {
protected:
    AdsTest() {
        launchIntoMenu(R"({"AdsInterstitial_Android": {"MenuActive": "false"},
                                  "AdsInterstitial_Tier1_Android": {"MenuActive": "false"},
                                  "AdsRewardedVideos_Android": {"FreqCapOverall": "2"}})");
        runFrames(2);
    }

    static AdvertisementManager& ads() { return *AdvertisementManager::Instance(); }
    static void press(std::string_view button) { SceneObject::findByName(button)->find<Button>()->click(); }
    static bool isVisible(std::string_view name) { return static_cast<bool>(SceneObject::findByName(name)); }

    Callback<bool> noteOutcome() {
        return Callback<bool>::unowned([this](bool outcome) { outcomes.push_back(outcome); });
    }

    std::vector<bool> outcomes;
};

}  // namespace corvane
