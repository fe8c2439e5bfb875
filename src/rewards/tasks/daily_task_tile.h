#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class DailyRewardContent;
class Image;
class Material;
class Text;
class Trophy;
struct DailyTask;

/// One slot of daily or calendar tasks: what the task asks, how far the player is, what it pays and how long it runs.
/// Its one button claims a finished task, or else draws another for gems or a video.
class DailyTaskTile : public Component {
public:
    static void describe(Type<DailyTaskTile>& type);

    void ButtonPress();
    void Refresh();
    void SetIsCalendar(bool inIsCalendar);
    void SetTaskSize(bool inIsBigTask);
    void setSlot(int inSlot) { slot = inSlot; }
    void setRewardPanel(Ref<DailyRewardContent> panel) { rewardPanel = std::move(panel); }

private:
    void onEnable() override;
    void onDisable() override;

    void subscribe();
    void unsubscribe();
    /// When the slot holds nothing that can be shown any more.
    bool needsNewTask() const;
    std::shared_ptr<DailyTask> drawTask() const;
    void showRunning();
    void showClaimable();
    /// Claimed: it counts down until its slot refreshes.
    void showFinished();
    /// No task could be drawn for the slot; also the part of the finished look that both share.
    void showEmpty();
    void showReward();
    void SetButtonCost();
    void stopTimer() { timer.stop(); }
    void claim();
    /// Books the claim once its goods have been granted.
    void RewardGiven();
    void rerollForGems();
    void OnRewardedVideoEnded(bool success);
    /// The analytics event of a task thrown away for a new one.
    void sendResetEvent() const;
    std::int64_t secondsLeft() const;
    Routine timeLeft();
    Routine timeToRefresh();

    Ref<Image> ribbonImage;
    Ref<Text> ribbonText;
    /// Small, big.
    std::vector<Color> ribbonColors;
    Ref<Image> bgImage;
    /// Running, done.
    std::vector<Color> bgStatColors;
    std::vector<Ref<Image>> shinyImages;
    AssetRef<Material> shinyMaterial;
    Ref<Text> desc;
    Ref<Image> progress;
    Ref<Text> progressText;
    Ref<SceneObject> goProgress;
    Ref<Image> rewardImage;
    Ref<Text> rewardAmount;
    Ref<SceneObject> taskProgressPanel, taskRewardPanel, taskFinishPanel;
    Ref<SceneObject> timeGo;
    Ref<Text> time;
    Ref<Text> endTimeTimeText;
    Ref<SceneObject> goButton;
    Ref<Text> progressButtonText;
    Ref<SceneObject> greenButton, blueButton;
    Ref<SceneObject> goPrice, goGems;
    Ref<Text> GemsText;
    Ref<SceneObject> goVideo;
    Ref<SceneObject> higlight;

    bool isCalendar = false;
    bool isBigTask = false;
    int slot = 0;
    std::shared_ptr<DailyTask> dailyTask;
    AssetRef<Trophy> trophy;
    int rerollCost = 0;
    /// On the player's clock.
    std::int64_t endTime = 0;
    RoutineHandle timer;
    /// Which change event it listens to, so that it removes that one.
    enum class Listening { None, Daily, Calendar } listening = Listening::None;
    Ref<DailyRewardContent> rewardPanel;
};

}  // namespace corvane
