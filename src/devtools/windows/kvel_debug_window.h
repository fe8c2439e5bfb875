#pragma once

#include <string>
#include <vector>

#include "backend/client/kvel_services.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

class DebugGui;
class SocialSDK;
struct KVELDebugInfo;

/// The developer's full-screen window onto the backend: what the backend manager knows of the connection on the left,
/// the client's log on the right, and buttons that rename the player, log in, check in with a typed social-network
/// id, and upload or download the profile. While it is open the game's UI and sticks take no touches, unless the
/// developer lets them.
class KVELDebugWindow : public Component {
public:
    static void describe(Type<KVELDebugWindow>& type);

    /// A made-up social-network id: the player's name, hashed.
    void SetFBUserIDNameBased();
    /// The social-network id of the profile.
    void SetFBRealUserID();
    /// Counts down for four seconds, then replaces the profile by the downloaded one and restarts the menu.
    Routine UpdateLocalProfileRoutine(std::string profile);

    // What the login service reports of a check-in that the window started.

    void ConflictOccured();
    void LoginErrorOccured();
    /// Then looks whether the account has a profile stored.
    void RegisterWithFBFinish();

    /// The record that every window shows and the backend manager fills. Made by the first window; kept for the run.
    static KVELDebugInfo& debugInfo();

private:
    void onCreate() override;
    void onUpdate() override;
    void onDebugGui() override;
    void onDestroy() override;

    void drawStatusColumn(DebugGui& gui, float width);
    void drawButtons(DebugGui& gui, float width);
    void drawLogColumn(DebugGui& gui);

    // What the buttons do.

    void exit();
    void changePlayerName();
    void toggleGameInteraction();
    void logInWithTypedId(LoginType type);
    void sendLocalProfile();
    void downloadRemoteProfile();
    void takeDownloadedProfile(const std::string& profile);

    void switchInput(bool on);
    void listenToClientLog();
    void keepLogLine(const std::string& line);

    std::string FBUserID;
    std::string status = "Ready";
    bool isFacebookIDFake = true;
    std::string playerName;
    bool previousFBLoggedIn = false;
    /// Tap routers of the UI, and the sticks, that were on when the window opened.
    std::vector<Ref<Component>> input;
    /// Real seconds.
    float timeSinceLastUpdate = 0;
    bool allowInGameInput = false;
    Vec2 scroll;

    /// The client whose log lines the window hears.
    Ref<SocialSDK> listenedClient;
};

}  // namespace corvane
