#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "rewards/daily/daily_reward.h"

namespace corvane {

class DailyRewardContent;
class DailyRewards;
class Image;
class RawImage;
class Skills3DPreviewManager;
class Sprite;
class Text;
struct DailyRewardCalendar;

/// The selected day of a daily reward panel, shown large. Today's reward is claimed here, or doubled for a video; a
/// missed calendar day is bought back with gems. Every other day is only previewed.
class DailyRewardClaimTile : public Component {
public:
    static void describe(Type<DailyRewardClaimTile>& type);

    void SetIsCalendar(bool flag);
    /// Shows the day to claim next.
    void RefreshReward();
    /// Null for a day that the series or the current calendar does not have.
    const DailyReward* GetReward(int day);
    /// A day that there is not shows nothing to claim.
    void SetReward(int day);
    void SetRewardData(const DailyReward& reward);

    void ClaimReward();
    void ShowVideo();
    void OnRewardedVideoEnded(bool rewarded);
    void CollectReward(int multiplier);
    /// Books the claim, and takes the price of a missed day.
    void RewardGiven();

    bool isCalendar = false;
    const std::optional<DailyReward>& shownReward() const { return selectedReward; }
    DailyRewardState status() const { return currentStatus; }

private:
    void onDisable() override;

    void showState(int day);
    void showPicture(const DailyReward& reward);
    const DailyRewardType& chosenKind() const;
    const std::string& chosenReward() const { return selectedReward->GetReward(forceGeneric); }
    int chosenAmount() const { return selectedReward->GetRewardAmount(forceGeneric); }
    void showClaimButtons(bool on);
    /// The menu's skill preview draws only while a skill is shown here.
    void showPreview(bool on);

    AssetRef<DailyRewards> dailyRewardsDatabase;
    Ref<Text> ribbonText;
    Ref<SceneObject> focusObject;
    Ref<Text> amountText;
    Ref<Image> rewardImage;
    Ref<RawImage> rewardRawImage;
    Ref<SceneObject> claimPanel, nextRewardPanel;
    Ref<Text> nextRewardText;
    Ref<SceneObject> rewardedVideoButton, gemsGO;
    Ref<Text> gemsAmount;
    Ref<DailyRewardContent> rewardPanel;
    Ref<Skills3DPreviewManager> Skills3dManager;
    AssetRef<Sprite> questionMark, checkMark;

    std::optional<DailyReward> selectedReward;
    DailyRewardState currentStatus = DailyRewardState::TO_COLLECT;
    bool isPress = false;
    std::shared_ptr<DailyRewardCalendar> calendar;
    bool forceGeneric = false;
    /// The gems that a missed day costs, taken when its goods are granted.
    int buyBackCost = 0;
};

}  // namespace corvane
