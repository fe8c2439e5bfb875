/*
 * Reads and sets the tutorial flags, which live in the player's profile rather than in this class.
 * The accessors hand out references, so a caller's assignment changes the profile at once but
 * saves nothing. The three ways of completing the tutorial share one core, which sets the flags,
 * equips the gear and saves last; whatever a caller wants in that save has to be set before it
 * calls the core.
 */
#include "shell/attribution/attribution_integration.h"
#include "shell/transitions/transition_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"

namespace corvane {
namespace {

// Pointers to members, so that the completion test and the completion itself walk the same list. A
// step added here is both demanded and marked.
constexpr bool PlayerData::* kRequiredSteps[] = {
    &PlayerData::tutorialFirstGameplayCompleted,  &PlayerData::tutorialSecondGameplayCompleted,
    &PlayerData::tutorialMedkitGameplayCompleted, &PlayerData::tutorialAbilityUpgradeCompleted,
    &PlayerData::tutorialGearUpgradeCompleted,    &PlayerData::tutorialDailyRewardsCompleted};

}  // namespace

bool& GameDataTutorial::tutorialFirstGameplayCompleted() { return profile().tutorialFirstGameplayCompleted; }
bool& GameDataTutorial::tutorialSecondGameplayCompleted() { return profile().tutorialSecondGameplayCompleted; }
bool& GameDataTutorial::tutorialMedkitGameplayCompleted() { return profile().tutorialMedkitGameplayCompleted; }
bool& GameDataTutorial::tutorialAbilityUpgradeCompleted() { return profile().tutorialAbilityUpgradeCompleted; }
bool& GameDataTutorial::tutorialTrophyRoomCompleted() { return profile().tutorialTrophyRoomCompleted; }
bool& GameDataTutorial::tutorialGearUpgradeCompleted() { return profile().tutorialGearUpgradeCompleted; }
bool& GameDataTutorial::tutorialDailyRewardsCompleted() { return profile().tutorialDailyRewardsCompleted; }
bool& GameDataTutorial::tutorialDeriziEscapedCompleted() { return profile().tutorialDeriziEscapedCompleted; }

bool GameDataTutorial::isTutorialCompleted() const {
    return std::ranges::all_of(kRequiredSteps, [this](auto step) { return profile().*step; });
}

void GameDataTutorial::completeTutorialWithoutUltraBossAnimation() {
    for (const auto step : kRequiredSteps) profile().*step = true;
    tutorialDeriziEscapedCompleted() = true;

    // These fill slots 0 to 2, which are all the skill slots a profile has.
    hub().setActiveSkill(0, SkillIds::PLAYER_SKILL_GRENADE);
    hub().setActiveSkill(1, SkillIds::PLAYER_SKILL_TURRET_BASIC);
    hub().setActiveSkill(2, SkillIds::PLAYER_SKILL_HEALTH_PACK);
    const CorvaneSkills& skills = *hub().getSkills();
    // The equipped gear is also entered as bought, by the ids from the skill catalogue.
    for (const auto& gear : {skills.Grenade, skills.HealthPack, skills.Turret}) hub().AddBoughtSkillId(gear->Id);
    // One save for the flags, the slots and the bought ids together.
    hub().savePlayerData();
}

void GameDataTutorial::completeTutorial() {
    AttributionIntegration::TrackEvent("af_tutorial_completion");
    completeTutorialWithoutUltraBossAnimation();
    // Raised after the save, so listeners find the tutorial finished and stored.
    TutorialCompleted();
}

void GameDataTutorial::completeTutorialWithReload() {
    // Both flags come before the shared completion because its save is the only one here.
    // `TutorialCompleted` is not raised on this path.
    hub().allowedNotifications() = true;
    tutorialTrophyRoomCompleted() = true;
    completeTutorialWithoutUltraBossAnimation();
    TransitionManager::request("MainMenu");
}

}  // namespace corvane
