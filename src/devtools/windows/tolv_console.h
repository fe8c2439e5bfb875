#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/core/vector.h"
#include "engine/scene/routine.h"
#include "state/persistent.h"

namespace corvane {

class Component;
class DebugGui;

/// The developer's explorer: the objects of a type, the scene's tree with the fields and actions of each component,
/// the size of the profile, the captured log and a few tests. It sits in the managers of every build, hidden, and
/// captures the log from the start of the run; only the command "explorer" shows it, and the back key or its Close
/// tab hides it. While it is shown the game's screens hear no finger. Its menu brings up the log window.
class TolvConsole : public Persistent<TolvConsole> {
public:
    static void describe(Type<TolvConsole>& type);

    /// The most lines that each of the captured lists keeps; the oldest go first.
    static constexpr int kMostCapturedLines = 500;

    /// The console of the run, none before the managers are made.
    static Ref<TolvConsole> WakeUp() { return Instance(); }

    void ShowConsole();
    void HideConsole();
    bool isShown() const { return showConsole; }
    /// The object whose children the game browser lists; none for the scenes' top objects.
    Ref<SceneObject> browsedObject() const { return browsingSceneObject; }
    /// What the object finder found last.
    const std::vector<Ref<Component>>& foundObjects() const { return foundObjs; }

    /// Captured lines, the newest last: every message as "HH:mm:ss.fff: Kind:text" without "Log:", and exceptions
    /// with their origin after "#@#".
    static const std::deque<std::string>& messages();
    static const std::deque<std::string>& exceptions();
    static void ApplicationOnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogKind kind);

    void AddCheatScore(int coinsAmount);
    /// Runs the link in the menu after 3 s of real time, so that the developer can go where it leads meanwhile.
    Routine TestDeeplink(std::string deeplink);
    /// At most 50 characters.
    static std::string Trim(std::string_view s);
    /// "Profile Size: " of a stored profile of that many characters.
    static std::string profileSizeText(std::size_t storedCharacters);

    /// The open tab; empty while hidden.
    std::string CurrentMenu;

private:
    void onCreate() override;
    void onUpdate() override;
    void onDebugGui() override;

    /// The explorer's text size, in white.
    static void style(DebugGui& gui);
    /// The scenes' top objects in scene order, then those that outlive scene loads; or the browsed object's children.
    std::vector<Ref<SceneObject>> listedObjects() const;
    void capture(const LogMessage& message);
    Rect windowArea() const;
    void drawTabs(float width);
    void drawMenu();
    void drawLog();
    void MenuAction(std::string_view caption, const std::function<void()>& action);

    void ViewProfile();
    void ObjectFinder();
    void GameBrowser();
    void showComponent(Component& component);

    bool showConsole = false;
    /// Shared by the lists of the object finder and of the game browser.
    Vec2 lScroll;
    Vec2 _otherScroll;
    Ref<SceneObject> browsingSceneObject;
    Ref<SceneObject> detailSceneObject;
    Ref<Component> browsingObject;
    Ref<Component> detailObject;
    std::string objToSearch;
    std::vector<Ref<Component>> foundObjs;
    /// The object of the log window, which the menu switches on and off.
    Ref<SceneObject> logWindow;
    std::string deepLinkText = "addcoins 100";
    std::string cheatCoinsText = "1000";
};

}  // namespace corvane
