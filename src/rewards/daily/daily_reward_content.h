#pragma once

#include <string>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class RewardPanelHandler;
class Skill;
class Text;

/// Shows a skill won from a daily reward or task on the shared reward stage: the player taps the chest open, the skill
/// comes out of it, and Continue makes sure that the player owns it. Its object is an inactive child of the stage.
class DailyRewardContent : public Component {
public:
    static void describe(Type<DailyRewardContent>& type);

    /// Does nothing without a skill.
    void ShowCollectionReward(const AssetRef<Skill>& skill, const std::string& header);
    void SetReward(const AssetRef<Skill>& skill, const std::string& header);
    void ContinueClicked();
    void Hide();

    const AssetRef<Skill>& skill() const { return rewardedSkill; }

private:
    void onEnable() override;

    Routine intro();
    Routine DelayedRewardCoroutine(float delay);

    Ref<RewardPanelHandler> rewardPanel;
    /// Kept hidden.
    Ref<Text> rewardDescriptionHeader;
    AssetRef<Skill> rewardedSkill;
};

}  // namespace corvane
