#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

/// A test that starts the game as a player does, in the loading scene.
class StartUpTest : public GameTest {
protected:
    void launch(std::string_view remoteJson = "{}") {
        restartWithoutManagers(remoteJson);
        ASSERT_TRUE(Scenes::load("Loading"));
    }

    /// Makes the profile, from the next launch on, that of a player who has answered the consent popup.
    static void giveConsent() {
        hub().SetGetGDPRPopupWasShown(true);
        hub().SetGDPRAnalyticsAndSupport(true);
        hub().savePlayerData();
    }

    void launchIntoMenu(std::string_view remoteJson = "{}") {
        giveConsent();
        hub().completeTutorialWithoutUltraBossAnimation();
        launch(remoteJson);
        ASSERT_TRUE(reaches("MainMenu"));
        runFrames();
    }

    bool reaches(std::string_view scene, float timeLimit = 5) {
        return runUntil([&] { return Scenes::active() == scene; }, timeLimit);
    }

    /// Throws when no popup of that name opens in time.
    PopupHandler& awaitPopup(std::string_view name, float timeLimit = 5) {
        runUntil([&] { return static_cast<bool>(SceneObject::findByName(name)); }, timeLimit);
        return *SceneObject::findByName(name)->find<PopupHandler>();
    }

    void pressBackKey() {
        InputFeed::keyDown(Key::Escape);
        InputFeed::keyUp(Key::Escape);
        runFrames(2);
    }
};

}  // namespace corvane
