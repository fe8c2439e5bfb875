/*
 * Carries out the buttons of the developer panel by changing the player's saved data or by ending
 * the running level. The progress cheats go straight to GameData, and those that reset or unlock
 * levels then ask for the main menu. The two that end a mission first resume the game and hide the
 * panel, then call the LevelController.
 */
#include "devtools/console/debug_canvas_handler.h"

#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/transitions/transition_manager.h"
#include "skills/gear/skill_config.h"
#include "state/game_data.h"
#include "ui/mission/pause_screen_handler.h"

namespace corvane {
namespace {

constexpr std::string_view kCurrencySource = "Debug";
constexpr int kNoRow = -1;

GameData& hub() { return *GameData::Instance(); }

}  // namespace

void DebugCanvasHandler::describe(Type<DebugCanvasHandler>& type) {
    DESCRIBE_FIELDS(type, pauseScreen);
    DESCRIBE_METHODS(type, resetProgress, unlockLevels, unlockItems, addCoins, levelUp, debugEndGame, completeMissions);
}

void DebugCanvasHandler::resetProgress() {
    hub().resetPlayerProgress();
    TransitionManager::request("MainMenu");
}

void DebugCanvasHandler::unlockLevels(int levels) {
    // The new total counts on from the highest completed level: with that at 4, asking for 3
    // passes 3 + 4 + 1 = 8.
    hub().setCompletedLevels(levels + hub().getHighestCompletedLevel() + 1);
    TransitionManager::request("MainMenu");
}

void DebugCanvasHandler::unlockItems() {
    for (const SkillSpecs& row : SkillConfig::getSpecsList()) {
        if (hub().getTokenCount(row.name) == 0 || static_cast<int>(row.id) != kNoRow) hub().addTokens(row.name, 1);
    }
    // Sent once after the loop, so listeners hear of the whole batch and not of each row.
    hub().SendSkillStatusEvent();
}

void DebugCanvasHandler::addCoins(int value) { hub().addCoins(value, kCurrencySource, true); }

// Adds just the XP that is still missing: with 30 left to the next level, it adds 30.
void DebugCanvasHandler::levelUp() { hub().addXp(hub().getRemainingXpToLevelUp()); }

void DebugCanvasHandler::debugEndGame(bool success) {
    leavePanel();
    LevelController::Instance()->debugEndGame(success);
}

void DebugCanvasHandler::completeMissions() {
    leavePanel();
    LevelController::Instance()->completeMission();
}

void DebugCanvasHandler::leavePanel() {
    // The pause screen resumes the game before this object is switched off; pauseScreen must be
    // set in the scene.
    pauseScreen->debugResumeGame();
    object().setActive(false);
}

}  // namespace corvane
