#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class ChapterChestStarsAnimation;
class ChestOpeningPanelHandler;
class Text;
class WaitAndDestroy;

struct StarsRewardChest;

/// The box on the galaxy map that counts stars towards the next star chest, and hands that out.
class ChapterChestRewardUIHandler : public Component {
public:
    static void describe(Type<ChapterChestRewardUIHandler>& type);

    /// Counts from 0. Past the campaign's list the thresholds go on by its last step.
    static int getAmountOfStarsRequired(int chestIndex);
    /// Past the list its last chest repeats.
    static int getRewardedChestIndex();
    static const StarsRewardChest& getChestToClaim();
    /// Without those that are yet to fly into the chest.
    static int getPlayerStarsCount();
    static bool canChestBeClaimed();

    void UpdateReward();
    /// Opens the chest, or says what it holds and how many stars are missing.
    void ClaimButtonClicked();
    void ChestContentsHintClicked() { ChestContentsHint->setActive(false); }

private:
    void onEnable() override;

    void countNewStars();

    Ref<Text> StarsAmountText, CoinsAmountText, CardsAmountText, StarsMissingText;
    Ref<SceneObject> ChestContentsHint;
    Ref<WaitAndDestroy> ChestWaitAndDestroy;
    Ref<corvane::ChestOpeningPanelHandler> ChestOpeningPanelHandler;
    Ref<SceneObject> ClaimNotification;
    /// Each is named after its chest.
    std::vector<Ref<SceneObject>> ChestsPreviews;
    Ref<corvane::ChapterChestStarsAnimation> ChapterChestStarsAnimation;
    SoundIds ChestStarsGainedSound = SoundIds::SOUND_NONE;
};

}  // namespace corvane
