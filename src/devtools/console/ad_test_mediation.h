#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Button;

/// The scene for trying out the ads framework by hand: it starts the ads on the mediation, loads an interstitial once
/// they are ready, and offers buttons to show one, show a rewarded video and load the next interstitial.
class AdTestMediation : public Component {
public:
    static void describe(Type<AdTestMediation>& type);

private:
    void onStart() override;
    void onAdsReady(const std::string& network);
    void loadInterstitial();
    void showInterstitial();
    void showRewardedVideo();

    Ref<Button> interstitial, rewarded, interLoaded;
};

}  // namespace corvane
