#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "state/persistent.h"

namespace corvane {

class Camera;
class ClipPlayer;
class MeshRenderer;

/// The game's own developer commands, and the cheats that the hero and his gear read. It lives in every build, since
/// the hero reads the cheats when he starts; only the ways in which a line can be typed are for development builds.
///
/// Arguments are read leniently: a number that does not read counts as 0, and a flag that does not read as off. Only
/// the commands that ask for an exact number end with nothing changed, and say so in the log.
class ConsoleManager : public Persistent<ConsoleManager> {
public:
    static void describe(Type<ConsoleManager>& type);

    /// A whole decimal number, blanks around it allowed; 0 for any other text.
    static int getIntFromArgs(std::string_view text);
    /// A number with "." for its decimals; a sign, an exponent and "," between thousands are allowed. 0 for any other
    /// text.
    static float getFloatFromArgs(std::string_view text);
    /// An empty text flips the flag; any other sets it to whether it reads as a whole number above 0.
    static void getBoolFromArgs(std::string_view text, bool& flag);

    /// Read when a hero starts.
    bool godMode = false;
    /// The robot companion's, which only its own command uses.
    bool godModeRobo = true;
    bool cooldownCheat = false;
    bool reloadCheat = false;
    /// From 0 up, the damage of every weapon that the hero equips.
    int playerWeaponDamage = -1;

private:
    using Action = void (ConsoleManager::*)(const std::string&);
    using IntegerAction = void (ConsoleManager::*)(int);
    using PlainAction = void (ConsoleManager::*)();

    void onCreate() override;
    void registerConsoleCommands();
    void add(std::string_view name, std::string_view help, Action action);
    void add(std::string_view name, std::string_view help, IntegerAction action);
    void add(std::string_view name, std::string_view help, PlainAction action);
    /// Sets the flag, then runs what follows from it.
    void addFlag(std::string_view name, std::string_view help, bool ConsoleManager::* flag, PlainAction then);

    // Progress and currencies.
    void addCoins(int amount);
    void addGems(int amount);
    void addXp(int amount);
    void unlockLevels(int count);
    void addTokens(int count);
    void addRandomTokens();
    void resetProfile();
    void unlockSkills();
    void setArmourTier(int tier);
    void setRobotTier(int tier);
    void addStars(int count);
    void setStarsOnMission(const std::string& text);
    void switchCutscenes(const std::string& text);
    void setWeapon(int weapon);
    void addRankPoints(int points);
    void resetTrophyTutorial();
    void showRankUp(const std::string& text);
    void unlockMost();
    void switchClock();
    void setPlayerTimeDifference(const std::string& text);
    void logAchievementOffers();
    void addAchievementOfferByName(const std::string& name);
    void addAchievementOffer(int index);
    void setMarketingPopups(int enabled);

    // The fight.
    void applyGodMode();
    void applyRobotGodMode();
    void applyCooldown();
    void applyReload() {}
    void setWeaponDamage(const std::string& text);
    void killPlayer();
    void logSpawners(const std::string& text);
    void addGhosts(int count);
    void spawnGoblin();
    void setCameraDistance(const std::string& text);
    void startHorde();
    void slowBots();

    // Notifications, ads, the shop and the backend.
    void sendTestPush(const std::string& text);
    void sendTestPushes();
    void runDeeplink(const std::string& text);
    void showOffer(int index);
    void pingBackend(const std::string& text);
    void showGalaxyResetPopup();
    void sendTournamentEndMessages(int place);
    void setTournamentLeague(int league);
    void unlockAchievement(const std::string& key);
    void showRewardedVideo();
    void showInterstitial();
    void showAdsDebug();
    void useRealAds();
    void openBaseBuilding();
    void fakeBuy(const std::string& suffix);
    void fakeRestore();
    Routine restoreInTurn();
    void repeatAutoRestore();
    void showWelcomeOffer();
    void enablePushes();
    void sendBufferedAnalytics();
    void readAnalyticsConfig(const std::string& text);

    // The engine and the device.
    void logRevision();
    void turnOffCamera(const std::string& selector);
    void turnOnCamera(const std::string& selector);
    void setLowQuality();
    void setHighQuality();
    void setUnlitMaterial();
    void turnOffAnimations();
    void turnOnAnimations();
    void setLowResolution();
    void disableObject(const std::string& name);
    void enableObject(const std::string& name);
    void showBackendDebug();
    void setTimeScale(const std::string& text);
    void setFrameRate(int framesPerSecond);
    void crash(const std::string& text);
    void markTestCrash();
    void showNativePopup();
    void showTwoButtonPopup();
    Routine showTestPopup(bool twoButtons);
    void spawnMemoryChecker();
    void logCpuInfo();
    void listDirectory(const std::string& path);
    void logTextureMemory();
    void showExplorer();

    /// The one that "turnOffCamera" switched off last, which "turnOnCamera" brings back first.
    Ref<Camera> cameraToTurnedOn;
    std::vector<Ref<MeshRenderer>> objectsOnTheScreen;
    std::vector<Ref<MeshRenderer>> skinnedObjectsOnTheScreen;
    std::vector<Ref<ClipPlayer>> animationsOfAllObjects;
};

}  // namespace corvane
