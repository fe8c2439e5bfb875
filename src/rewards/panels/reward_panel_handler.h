#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class Button;
class ClipPlayer;
class Image;
class ParticleSystem;
class Skill;
class Skills3DPreview;
class Text;

/// The stage of the full-screen rewards: a header, a chest to tap, and the reward that comes out of it. It decides
/// nothing. Each kind of reward is a content, which calls `baseOnEnable` when it is shown, drives the stage with its
/// own routines and grants in its `ContinueClickedAction`. `LevelUpRewardPanel` is the example to follow.
class RewardPanelHandler : public Component {
public:
    /// Gets the seconds until the chest is open.
    using DelayedReward = Callback<float>;

    static void describe(Type<RewardPanelHandler>& type);

    void Show(Component& content);
    void Hide(Component& content);
    /// Resets the stage, and takes over the back key until it is hidden.
    void baseOnEnable();

    // The steps of a presentation, in their usual order.
    void scalePanelAndBg();
    void visualScaleAndPunch(SceneObject& target);
    void visualMoveInfo();
    void TapToOpenClicked();
    void SetCorvaneSkillModel(bool isSkillAwarded, const AssetRef<Skill>& skill);
    void visualScaleAndMoveChest();
    void setDescription(bool isSkillAwarded, const AssetRef<Skill>& skill);
    /// Shows the heading and the description below the reward; an empty one is hidden.
    void setDescription(const std::string& heading, const std::string& description);
    /// The items joined, as many of them as the description holds, and then how many are left out.
    std::string listThatFits(const std::vector<std::string>& items);
    void showContinueButtonAndEnableFadeButton();
    /// The chest comes after a short pause, then the button that opens it.
    Routine presentChest();
    /// What follows the reward's entrance: the chest goes, the description of an awarded skill comes, then Continue.
    Routine finishReveal(AssetRef<Skill> awardedSkill);
    /// The same with texts of the content's own in place of a skill's.
    Routine finishReveal(std::string heading, std::string description);
    virtual void ContinueClicked() { ContinueClickedAction(); }

    void ResetCorvaneModels();

    /// A content sets both before it shows `TapToOpenButton`.
    DelayedReward Delayed3DReward;
    Callback<> ContinueClickedAction;
    /// Seconds that a content waits before it begins.
    float ShowDelay = 0;

    Ref<SceneObject> Rewards, ChestParent, InfoParent, RewardParent;
    Ref<Button> TapToOpenButton;
    Ref<ParticleSystem> RewardParticles;
    Ref<Text> RewardHeaderText, HeaderUpText, FlagHeaderText;
    Ref<Image> RankIcon;
    Ref<Skills3DPreview> skills3DPreview;

private:
    void onCreate() override;
    void onDisable() override;

    void updateFadeColor(float alpha);
    void resetPoses();

    Ref<Button> ContinueButton, FadeButton;
    Ref<SceneObject> ExplosionParticles;
    /// Has the clips "idle" and "open", and a `SineMovement`.
    Ref<ClipPlayer> Chest;
    Ref<Skills3DPreview> Skills3DPrefab;
    Ref<Text> DescriptionText;
    Ref<Image> FadeBackground;
    SoundIds ChestOpeningSound = SoundIds::SOUND_NONE;

    float initialChestScale = 1;
    Vec3 initialChestPosition, initialInfoPosition, initialRewardPosition;
    bool holdsBackKey = false;
    Callback<> _androidBackButtonPrevAction;
};

}  // namespace corvane
