#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class RewardPanelHandler;
class Skill;
class Text;
class CardsGivingPanelHandler;
class Trophy;
class UltraBossRewardsPanelReward;

/// The cards that a claimed trophy gives: tokens for a few galactic skills, and a gem for each card that no skill can
/// take.
struct TrophyCards {
    std::vector<std::pair<AssetRef<Skill>, int>> skills;
    int gems = 0;
};

/// Gives the rewards of the trophy room: a claimed trophy's cards, and the skill of a collection, which comes out of
/// a chest on the shared reward stage before the cards of the claim that completed it. Its object is an inactive
/// child of the stage.
///
/// Whatever the stage still owes when it goes away before Continue, as when the game closes, is granted then: the
/// cards of a claim that wait behind a collection. The collection's skill is not lost either, since the room offers
/// it again until it is taken.
class AchievementRewardPanel : public Component {
public:
    static void describe(Type<AchievementRewardPanel>& type);

    void ShowTrophyReward(const AssetRef<Trophy>& trophy);
    void ShowCollectionReward(const AssetRef<Skill>& skill, const std::string& reasonOfTierReward);
    /// The collection first, then the claim's cards.
    void ShowCollectionAndTrophyReward(const AssetRef<Skill>& skill, const AssetRef<Trophy>& trophy,
                                       const std::string& reasonOfTierReward);
    /// Gives no skill that the player already owns.
    void SetReward(const AssetRef<Skill>& skill, const std::string& reason);
    /// Deals a claim's cards: the tier's number, among at most four galactic skills that still miss tokens, never
    /// more to one than it misses.
    static TrophyCards SetCardsForCardPanel(const Trophy& trophy);
    void ContinueClicked();
    void Hide();

    /// The developer command "achievementsUnlocked": the stage with a collection's skill, whatever it is.
    static void testAchievementUnlock(const std::string& argument);

    Ref<RewardPanelHandler> rewardPanel;
    /// Deals a claim's cards; without it they are granted at once.
    Ref<CardsGivingPanelHandler> cardsGivingPanel;

private:
    void onEnable() override;
    void onDisable() override;

    Routine presentation();
    Routine delayedShow3DReward(float delay);
    void DelayedRewardCoroutine(float delay) { start(delayedShow3DReward(delay)); }
    void showCards(const AssetRef<Trophy>& claimed);

    Ref<Text> rewardDescriptionHeader;
    /// Optional: coin and gem rewards of the stage, which this panel keeps hidden.
    Ref<SceneObject> CurrencyRewardSC, CurrencyRewardHC;

    AssetRef<Skill> rewardedSkill;
    /// Whose cards follow the collection.
    AssetRef<Trophy> trophy;
};

/// Announces a weapon chest. Nothing in the game opens it; content may show it.
class UltraBossRewardsPanelHandler : public Component {
public:
    static void describe(Type<UltraBossRewardsPanelHandler>& type);

private:
    void onEnable() override;
    void onDisable() override;

    Ref<SceneObject> WeaponChest3DPanel;
    Ref<UltraBossRewardsPanelReward> ChestReward;
};

/// The line of text under the announced weapon chest.
class UltraBossRewardsPanelReward : public Component {
public:
    static void describe(Type<UltraBossRewardsPanelReward>& type);

    void SetRewardText(const std::string& text);

private:
    Ref<Text> RewardText;
};

}  // namespace corvane
