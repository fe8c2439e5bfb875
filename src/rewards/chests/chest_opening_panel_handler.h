#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/chests/card_effects.h"
#include "rewards/chests/chest_contents.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class Button;
class ClipPlayer;
class GridLayout;
class ParticleSystem;
class SkillCardHandler;
class Text;

/// The panel through which every chest is opened. Set its public fields, then switch its object on. The cards are
/// granted at once, and the coins and refunds by Continue, or else when the game quits or the scene goes, or, after a
/// run that ended otherwise, as the next one starts.
class ChestOpeningPanelHandler : public Component {
public:
    static void describe(Type<ChestOpeningPanelHandler>& type);

    void TapToOpenClicked();
    void OnContinueClicked();
    /// Offers a video for a second draw of the same chest, whose coins are still paid only once.
    void AnotherChestClicked();
    void OnRewardedVideoEnded(bool success);
    void ClosePanel() { object().setActive(false); }
    /// Adds a chest to those to open, also while the panel is open with others.
    void addChest(AssetRef<TokenCurrencyChest> chest);

    /// Opened one after another.
    std::vector<AssetRef<TokenCurrencyChest>> ChestsConfigs;
    /// These three hold until the next Continue.
    Callback<> ContinueButtonAction;
    /// The most tokens for one card; 0 for no limit.
    int ForcedTokensCount = 0;
    bool SkipDoubleChestButtonOnce = false;
    /// Reports each chest as bought with gems. Back on after the last chest of the list.
    bool SendPurchaseAnalytics = true;
    /// Where Continue leads.
    std::string SceneToLoad = "MainMenu";
    bool canChangeScene = true;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onAppQuit() override { grantWhatIsOwed(); }
    void onDestroy() override { grantWhatIsOwed(); }

    const AssetRef<TokenCurrencyChest>& getCurrentChestConfig() const { return ChestsConfigs.at(0); }
    void OnContinue();
    void keepTheChestsOwed(bool isNextOfTheList);
    void grantWhatIsOwed();
    static Routine openAnotherChest(Ref<SceneObject> panel);

    int displayedCardsAmount() const { return static_cast<int>(contents.cards().size()); }
    void layOutCards();
    void presentChest();
    /// None when the chest has no model.
    Ref<ClipPlayer> chestModel() const;
    void dealCards(float delay);
    Routine delayedGridLayoutGroupDisable();
    /// An index past the cards is that of the coin tile.
    Routine delayedAppearAnimation(Ref<SceneObject> target, int particlesIndex, float delay);
    Routine delayedContinueButtonShow(float delay);
    Routine updateAnotherChestButton();
    void DestroyUnusedCardEffects();

    Ref<GridLayout> TokensGridLayoutGroup;
    Ref<SceneObject> CardsGrid;
    Ref<SkillCardHandler> SkillCardPrefab;
    Ref<SceneObject> CurrencyObject;
    Ref<Text> CurrencyText;
    Ref<SceneObject> ContinueButton, DoubleChestButton, TapToOpen;
    Ref<ParticleSystem> SplendorParticles;
    Ref<SceneObject> ChestsParent;
    /// Each is named after its chest, and has the clips "idle" and "open".
    std::vector<Ref<ClipPlayer>> ChestsForAnimation;
    Ref<Button> FadeButton;
    Ref<SceneObject> BonusGemsParent;
    Ref<Text> BonusGemsAmountText;
    /// In place of the opening sound of a chest that is not shown.
    SoundIds ShowCardsSound = SoundIds::SOUND_NONE;

    ChestContents contents;
    std::vector<Ref<SkillCardHandler>> SkillCardHandlers;
    CardEffects cardEffects{*this};
    RoutineHandle offerRefresh;
    bool doubleRewardClicked = false;
    bool isReopening = false;
    /// Between two chests of the list: the first has not been drawn yet.
    bool isNextChestWaiting = false;
};

}  // namespace corvane
