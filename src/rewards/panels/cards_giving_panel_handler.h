#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "rewards/chests/card_effects.h"
#include "rewards/chests/chest_contents.h"

namespace corvane {

class GridLayout;
class Image;
class Skill;
class SkillCardHandler;
class Text;
class Trophy;

/// Deals the cards, coins and gems of a trophy's tier. The caller chooses them: it hands over the cards, then the
/// coins and gems, then shows the panel. The tokens enter the profile as they are handed over; the coins and gems
/// with Continue, or else when the game quits or the panel goes without it, and each only once.
class CardsGivingPanelHandler : public Component {
public:
    static constexpr int kMostSkills = 7;

    static void describe(Type<CardsGivingPanelHandler>& type);

    /// A skill given again adds to its card. An eighth skill is ignored, and gets no tokens.
    void AddSkillCard(const AssetRef<Skill>& skill, int amount);
    /// For this showing only.
    void AddCoins(int amount) { CoinsAmount = amount; }
    void AddGems(int amount) { GemsAmount = amount; }
    void Show(const AssetRef<Trophy>& trophy);
    void OnContinueClicked();
    void Close();

private:
    void onCreate() override;
    void onDisable() override;
    void onAppQuit() override { OnContinue(); }

    /// Grants the coins and gems that are still owed.
    void OnContinue();
    void updateFadeColor(float alpha);
    Routine ShowAllElements();
    Routine delayedAppearAnimation(Ref<SceneObject> target, int particlesIndex, float delay);
    Routine delayedContinueButtonShow(float delay);
    void DestroyUnusedCardEffects() { cardEffects.destroyAll(); }

    Ref<GridLayout> TokensGridLayoutGroup;
    Ref<SceneObject> CardsGrid;
    Ref<SkillCardHandler> SkillCardPrefab;
    Ref<SceneObject> CurrencyObject;
    Ref<Text> CurrencyText;
    Ref<SceneObject> BonusGemsParent;
    Ref<Text> BonusGemsAmountText;
    Ref<SceneObject> ContinueButton;
    Ref<Text> RewardInformation;
    Ref<Image> TrophyEmblem, TrophyIcon;
    Ref<Text> HeaderUpText;
    Ref<SceneObject> headerFlag;
    /// Darkens behind the panel as it comes in.
    Ref<Image> FadeBackground;
    /// Seconds between two cards.
    float animationDelay = 0.4f;

    std::vector<Ref<SkillCardHandler>> SkillCardHandlers;
    /// In the order in which they were first given.
    std::vector<ChestContents::Card> SkillsToGive;
    int CoinsAmount = 0;
    int GemsAmount = 0;
    int displayedCardsAmount = 0;
    CardEffects cardEffects{*this};
    Vec3 initialInfoPosition;
    /// Where the designer put the gems, below the grid.
    Vec2 _gemsPlace;
    bool isOwed = false;
};

}  // namespace corvane
