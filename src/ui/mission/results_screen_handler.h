#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "rewards/xp/counting_sound.h"
#include "ui/mission/star_container.h"

namespace corvane {

class Button;
class CanvasGroup;
class ChestOpeningPanelHandler;
class FailureScreenHandler;
class LevelUpRewardPanel;
class MissionTimerHandler;
class TokenCurrencyChest;
class XpLevelProgressHandler;

/// What a campaign mission ends with: a short victory panel, then its stars and rewards, then its chest; or else the
/// failure screen. Its object stays inactive until then.
class ResultsScreenHandler : public Component {
public:
    static void describe(Type<ResultsScreenHandler>& type);

    void showResults(bool success);
    /// Goes from the victory panel to the results, and pays them.
    void displayResults();
    /// Offers a video for twice, or three times, the mission's coins.
    void multiplyCoinsPressed(int multiplication);
    void continuePressed();
    /// Plays the mission again, and forfeits its chest.
    void replayMission();
    /// Brings the HUD back, after a revive.
    void showHiddenObjects() { setHudShown(true); }

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override { wasCoinsMultipliedCount = 0; }
    void onUpdate() override;
    void onAppQuit() override;

    void setHudShown(bool shown);
    void showVictory();
    void keepResultsOwed();
    Routine delayedShowResults();
    void showScreen(Ref<SceneObject> screen, float targetScale);
    Routine holdButtonsWhileComingIn(Ref<CanvasGroup> buttons);
    void grantXpAndGems();
    void updateReplayButtonState();
    const AssetRef<TokenCurrencyChest>& missionChest() const;
    /// A replay's chest gives at most one card of each kind.
    static int forcedTokensCount();
    void leave();

    void checkStarConditions();
    void updateFlagState(int flagIndex, bool isStarObtained, bool wasStarObtainedThisFight);
    void showTime(const StarContainer& flag, bool shown) const;
    void scaleInItem(Ref<SceneObject> item, float delay, int elementIndex);
    Routine scaleInItemRoutine(Ref<SceneObject> item, float delay, int elementIndex);

    void displayCoinsResults();
    void multiplyPlayerCoins(int multiplication);
    void countCoins(int from, int to, float delay, bool stopLoopingSound);
    void updateTotalCoins(float value);
    Routine startCountingSound(float delay);
    Routine endCountingSound(float delay, bool stopLoopingSound);

    Ref<FailureScreenHandler> failureScreen;
    /// Its button skips the wait for the results.
    Ref<SceneObject> victoryPanel;
    Ref<LevelUpRewardPanel> levelUpRewardPanel;
    Ref<ChestOpeningPanelHandler> chestOpeningPanel;
    AssetRef<TokenCurrencyChest> bossTokensChest;
    AssetRef<TokenCurrencyChest> passiveTokensChest;
    std::vector<Ref<SceneObject>> objectsToHide;
    Ref<SceneObject> successScreen;
    Ref<SceneObject> replayButton;
    Ref<XpLevelProgressHandler> xpLevelProgressHandler;
    Ref<Text> totalCoins;
    Ref<Button> doubleCoinsButton, trippleCoinsButton;
    Ref<SceneObject> doubleCoinsInfo;
    /// The parent of each is the row that is shown or hidden.
    Ref<Text> totalGems, totalCrystals;
    /// The first is laid out as a star not won, and the second as one just won: all take their looks from these.
    std::vector<StarContainer> starContainers;

    RoutineHandle autoContinue;
    CountingSound expLoopSound;
    Ref<MissionTimerHandler> missionTimerHandler;
    bool isShown = false;
    bool isSuccess = false;
    /// Before any multiplier.
    int totalDisplayedCoins = 0;
    int wasCoinsMultipliedCount = 0;
    bool trippleCoinsEnabled = false;
    bool isBossLevel = false;
    StarContainer::Look inactiveLook, activeLook;
    AssetRef<Material> shineMaterial;
};

}  // namespace corvane
