#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "rewards/daily/daily_reward.h"

namespace corvane {

class DailyRewardPanel;
class Image;
class Text;

/// One day in the grid of a daily reward panel. Tapping it shows the day on the panel's claim tile.
class DailyRewardTile : public Component {
public:
    static void describe(Type<DailyRewardTile>& type);

    void SetReward(const DailyReward& reward, bool calendar);
    /// With the flag, only the look of a collected day.
    void Refresh(bool forceCollected = false);
    void ProcessRewardState();
    void Selected(bool on);
    void Select();

    Ref<DailyRewardPanel> dailyRewardPanel;
    Ref<SceneObject> holderPanel;
    const std::optional<DailyReward>& reward() const { return dailyReward; }
    DailyRewardState state() const { return currentState; }

private:
    /// Indexed by `DailyRewardState`.
    std::vector<Color> stateColors;
    Ref<SceneObject> checkmark, questionmark, failmark;
    Ref<Image> rewardImage;
    Ref<Text> dayText, amountText;
    Ref<SceneObject> focusPanel;
    Ref<Image> colorPanel;

    std::optional<DailyReward> dailyReward;
    bool isCalendar = false;
    DailyRewardState currentState = DailyRewardState::TO_COLLECT;
};

}  // namespace corvane
