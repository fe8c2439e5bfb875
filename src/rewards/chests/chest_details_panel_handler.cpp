/*
 * Fills a popup from ChestConfig each time its object is switched on, so the entry fields have to
 * be set before that. Closing gives the back key its earlier action, resets the override picture
 * and the buy button flag, and then runs OnClose. Buying leaves another way: it spends the gems,
 * hands the chest to the opening panel and switches this object off without those resets.
 */
#include "rewards/chests/chest_details_panel_handler.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kEntranceScale = 2.5f;
constexpr TweenTiming kEntrance{.seconds = 0.25f, .ease = Ease::Spring};

/// Halves go to the even number.
int roundToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// The size applies to the number alone: with size 75 and amount 20, a pattern "{0} cards" gives
// "20 cards" with only the 20 resized. The placeholder has to be wrapped before formatText
// replaces it.
std::string amountText(std::string_view key, std::string_view size, int amount) {
    std::string pattern = Localizer::text(key);
    const std::string sized = "<size=" + std::string(size) + ">{0}</size>";
    if (const auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, sized);
    return formatText(pattern, amount);
}

}  // namespace

void ChestDetailsPanelHandler::describe(Type<ChestDetailsPanelHandler>& type) {
    DESCRIBE_FIELDS(type, HeaderText, TokensAmountText, CoinsAmountText, CommonCardsDropRateText, RareCardsDropRateText,
                    EpicCardsDropRateText, GalacticCardsDropRateText, GemsCostText, BuyButton, Chest3DImage,
                    ChestModels, ChestOpeningPanel, ChestConfig, IsBuyButtonVisible);
    DESCRIBE_METHODS(type, ClosePanel, BuyButtonClicked);
}

std::array<int, 4> ChestDetailsPanelHandler::dropRates(const TokenCurrencyChest& chest) {
    const float sum =
        chest.CommonTokenFrequency + chest.RareTokenFrequency + chest.EpicTokenFrequency + chest.GalacticTokenFrequency;
    // Keeps the divisions below from dividing by zero. In this one case the rates do not add up to
    // 100.
    if (sum <= 0) return {0, 0, 0, 0};
    const int common = roundToEven(chest.CommonTokenFrequency * 100 / sum);
    const int rare = roundToEven(chest.RareTokenFrequency * 100 / sum);
    // Weights 1, 1, 1 and 0 give 33 and 33, so epic becomes 100 - 33 - 33 = 34 and galactic 0.
    // Rounding epic by itself would give 33 and leave 1% for galactic cards that the chest cannot
    // give.
    const int epic =
        chest.GalacticTokenFrequency == 0 ? 100 - common - rare : roundToEven(chest.EpicTokenFrequency * 100 / sum);
    return {common, rare, epic, 100 - common - rare - epic};
}

void ChestDetailsPanelHandler::whenShown() {
    GameData& hub = *GameData::Instance();
    prevAndroidBackButton = hub.getAndroidBackButton();
    hub.setAndroidBackButtonAction({this, &ChestDetailsPanelHandler::ClosePanel});

    object().setLocalScale(Vec3::one());
    tween(this).scaleFrom(kEntranceScale).local().timing(kEntrance);

    TokenCurrencyChest& chest = *ChestConfig;
    HeaderText->setText(Localizer::text(chest.ChestName));
    TokensAmountText->setText(amountText("SHOP_CARDS_AMOUNT", "75", chest.TotalTokenAmount()));
    CoinsAmountText->setText(amountText("SHOP_BONUS", "55", chest.CoinsAmount()));
    showDropRates();
    GemsCostText->setText(std::to_string(chest.GemsCost));
    showPicture();
    BuyButton->setActive(IsBuyButtonVisible);
}

void ChestDetailsPanelHandler::showDropRates() {
    const std::array<int, 4> rates = dropRates(*ChestConfig);
    const std::array<Ref<Text>, 4> texts{CommonCardsDropRateText, RareCardsDropRateText, EpicCardsDropRateText,
                                         GalacticCardsDropRateText};
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->setText(formatText("{0}%", rates[i]));
    // A galactic chance that rounds to nothing is not worth a row.
    GalacticCardsDropRateText->object().parent()->setActive(rates[3] >= 1);
}

void ChestDetailsPanelHandler::showPicture() {
    // The opener's picture wins over the chest's own. With neither, the raw image is hidden and
    // the model whose name equals name3D is shown.
    const AssetRef<Texture> picture = overrideRenderTexture ? overrideRenderTexture : ChestConfig->RenderTexture;
    if (Chest3DImage) {
        Chest3DImage->texture = picture;
        Chest3DImage->object().setActive(static_cast<bool>(picture));
    }
    for (const Ref<SceneObject>& model : ChestModels) {
        model->setActive(!picture && model->name() == ChestConfig->name3D);
    }
}

void ChestDetailsPanelHandler::ClosePanel() {
    GameData::Instance()->setAndroidBackButtonAction(prevAndroidBackButton);
    object().setActive(false);
    overrideRenderTexture = {};
    IsBuyButtonVisible = true;
    // Emptied before it runs, and after the resets above, so that a handler can open this panel
    // again with new settings and a new OnClose without having them wiped.
    const Event<> onClose = std::exchange(OnClose, {});
    onClose();
}

void ChestDetailsPanelHandler::BuyButtonClicked() {
    GameData& hub = *GameData::Instance();
    const AssetRef<TokenCurrencyChest> chest = ChestConfig;
    if (hub.getGems() < chest->GemsCost) return hub.notEnoughGemsForPurchase(chest->GemsCost - hub.getGems());
    hub.spendGems(chest->GemsCost);
    hub.savePlayerData();

    // Replaces the whole list, and has to come before the switch, because the opening panel reads
    // the first entry as soon as it is enabled.
    ChestOpeningPanel->ChestsConfigs = {chest};
    ChestOpeningPanel->object().setActive(true);
    // Not through ClosePanel: the opening panel now holds the back key, and the opener's settings stay.
    object().setActive(false);
    AnalyticsManager::SendEvent("shop_clickBuyChest", AnalyticsEventBuilder().AddParam("chestName", chest->ChestName));
}

}  // namespace corvane
