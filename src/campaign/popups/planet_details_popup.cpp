/*
 * Fills the planet popup from a mission and decides whether Play may start it. SetMission stores
 * the mission, its number and the optional boss config, and a launch later reads all three, so it
 * has to run before Play is pressed. Play passes through one gate: no transition under way, then
 * the connection checks, then launchMission. When the connection popup calls back, a short wait
 * leads through that same gate again.
 */
#include "campaign/popups/planet_details_popup.h"

#include "campaign/map/current_campaign.h"
#include "campaign/mission_launch.h"
#include "campaign/popups/planet_previews.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "level/stars/mission_star_ui_handler.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shell/transitions/transition_manager.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

constexpr float kPulseScale = 0.95f;
constexpr TweenTiming kPulse{.seconds = 0.4f, .ease = Ease::InOutCubic};
constexpr float kRetrySeconds = 0.1f;

}  // namespace

void PlanetDetailsPopup::describe(Type<PlanetDetailsPopup>& type) {
    DESCRIBE_FIELDS(type, HeaderText, MissionStars, PlanetDetails3DPreview, Hints3DPreview, MenuStateManager,
                    CheckInternetConnection, HintHeaderText, HintDescriptionText, PlayButtonSprite);
    DESCRIBE_METHODS(type, ButtonPlayPressed, ButtonClosePopupPressed);
}

void PlanetDetailsPopup::onEnable() {
    // The flag records that this opening took the back key, so that onDisable gives up only what
    // was taken. Until the tutorial is completed the key is left alone.
    holdsBackKey = GameData::Instance()->isTutorialCompleted();
    if (holdsBackKey) {
        AndroidBackButtonManager::Instance()->SetAndroidBackButton(
            {this, &PlanetDetailsPopup::ButtonClosePopupPressed});
    }
    // The pulse shrinks the button to 0.95 and back, so every opening first restores full size,
    // whatever scale the last one left.
    PlayButtonSprite->setLocalScale(Vec3::one());
    tween(PlayButtonSprite).scaleTo(kPulseScale).timing(kPulse).pingPong();
}

void PlanetDetailsPopup::onDisable() {
    const Ref<AndroidBackButtonManager> backKey = AndroidBackButtonManager::Instance();
    // The exchange clears the claim even when the manager is already gone, and an empty handler is
    // set only by a popup that held the key.
    if (std::exchange(holdsBackKey, false) && backKey) backKey->SetAndroidBackButton({});
}

void PlanetDetailsPopup::SetMission(AssetRef<Mission> mission, int missionNumber,
                                    AssetRef<BossFightConfig> bossFightConfig) {
    currentMission = std::move(mission);
    currentMissionNumber = missionNumber;
    currentBossFightConfig = std::move(bossFightConfig);

    const std::string& ownName = currentMission->PlanetName;
    // Only the mission's own name is put in capitals here; the campaign's name is used as it
    // comes.
    const std::string name = ownName.empty() ? currentCampaign().GetPlanetName(missionNumber) : toUpper(ownName);
    HeaderText->setText(Localizer::text("MENU_PLANET") + " " + std::to_string(missionNumber) + ": " + name);
    const std::vector<StarCondition>& conditions = currentMission->starConditionsList;
    // The shorter list sets the bound: with three star widgets and two conditions, the first two
    // are filled and the third is left as it was.
    for (std::size_t i = 0; i < std::min(MissionStars.size(), conditions.size()); ++i) {
        MissionStars[i]->SetStarCondition(conditions[i], missionNumber);
    }
    PlanetDetails3DPreview->SetMission(*currentMission);
    showHint();
}

void PlanetDetailsPopup::showHint() {
    const std::string& ownHint = currentMission->HintId;
    // The key is picked once and kept, because a second random pick could give the picture and the
    // description different hints. With a boss, the description shows the boss's name instead.
    const std::string hint = ownHint.empty() ? currentCampaign().GetRandomMissionHint(currentMissionNumber) : ownHint;
    Hints3DPreview->SetMission(currentBossFightConfig, hint);
    HintHeaderText->setText(Localizer::text(currentBossFightConfig ? "BOSS_FIGHT" : "HINT"));
    HintDescriptionText->setText(currentBossFightConfig ? currentCampaign().GetBossName(currentMissionNumber, true)
                                                        : Localizer::text(hint));
}

void PlanetDetailsPopup::tryToTransitionToGame() {
    // The transition test comes first, so a press during a transition does not bring up a
    // connection popup.
    if (TransitionManager::Instance()->isTransitioning() || !passesConnectionChecks()) return;
    launchMission(currentMissionNumber, currentMission, currentBossFightConfig);
}

bool PlanetDetailsPopup::passesConnectionChecks() {
    if (!InternetConnectionManager::Instance()->isConnected() && GameData::Instance()->isTutorialCompleted()) {
        // A true result from showPopup blocks the launch, hence the negation. Offline play during
        // the tutorial skips this branch and still has to pass the check below.
        return !CheckInternetConnection->showPopup({this, &PlanetDetailsPopup::retryCheckConnection});
    }
    return MenuStateManager->CheckKvelErrors();
}

Routine PlanetDetailsPopup::retryShortly() {
    // The wait runs in real time, so it also passes while game time stands still.
    co_await realSeconds(kRetrySeconds);
    tryToTransitionToGame();
}

}  // namespace corvane
