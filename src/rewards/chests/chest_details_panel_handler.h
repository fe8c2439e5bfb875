#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class ChestOpeningPanelHandler;
class RawImage;
class Text;
class Texture;
class TokenCurrencyChest;

/// The popup that tells what a chest holds and, from the shop, sells it for gems. Whoever opens it sets the entry
/// fields, then switches its object on; they fall back to their defaults each time it closes.
class ChestDetailsPanelHandler : public Component {
public:
    static void describe(Type<ChestDetailsPanelHandler>& type);

    /// The chances of common, rare, epic and galactic cards in whole percents, adding up to 100. With no galactic
    /// weight, epic takes what rounding leaves.
    static std::array<int, 4> dropRates(const TokenCurrencyChest& chest);

    void ClosePanel();
    void BuyButtonClicked();

    AssetRef<TokenCurrencyChest> ChestConfig;
    bool IsBuyButtonVisible = true;
    AssetRef<Texture> overrideRenderTexture;
    /// Runs once, when the panel next closes; openers add to what is there.
    Event<> OnClose;

protected:
    /// A panel that extends this one calls it first.
    virtual void whenShown();

private:
    void onEnable() override { whenShown(); }
    void showDropRates();
    void showPicture();

    Ref<Text> HeaderText, TokensAmountText, CoinsAmountText;
    Ref<Text> CommonCardsDropRateText, RareCardsDropRateText, EpicCardsDropRateText, GalacticCardsDropRateText;
    Ref<Text> GemsCostText;
    Ref<SceneObject> BuyButton;
    Ref<RawImage> Chest3DImage;
    /// Models named after the chests' `name3D`, shown when there is no picture to put in the raw image.
    std::vector<Ref<SceneObject>> ChestModels;
    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;

    Callback<> prevAndroidBackButton;
};

}  // namespace corvane
