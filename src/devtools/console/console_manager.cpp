/*
 * Registers the developer commands and turns the text typed after a name into calls of this
 * class's methods. Registration runs once, from onCreate, in the instance that wins the claim.
 * Most commands pass through an add overload, which the compiler picks by the method's signature:
 * the typed text, one integer, or no argument. Switches go through addFlag, which changes a bool
 * of this class and then calls the method that applies it. A few commands lead straight to
 * functions of other classes.
 */
#include "devtools/console/console_manager.h"

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophy_room/achievement_reward_panel.h"
#include "state/console_command_manager.h"

namespace corvane {

void ConsoleManager::describe(Type<ConsoleManager>& type) {
    DESCRIBE_STATE(type, godMode, godModeRobo, cooldownCheat, reloadCheat, playerWeaponDamage);
}

// Text that is not a number counts as 0, so the command still runs. ConsoleArguments::integer, in
// contrast, reports such text and lets the command stop.
int ConsoleManager::getIntFromArgs(std::string_view text) { return parseInt(text).value_or(0); }

// Here too, unreadable text gives 0 and cannot be told from a typed 0.
float ConsoleManager::getFloatFromArgs(std::string_view text) { return parseGroupedFloat(trim(text)).value_or(0); }

// Without text the flag flips; with text it is set, and only a number above 0 means on. So "1" and
// "5" switch on, while "0", "-1", "on" and "true" switch off, the last two because they read as 0.
// A lone blank is not empty and switches off as well.
void ConsoleManager::getBoolFromArgs(std::string_view text, bool& flag) {
    if (text.empty()) {
        flag = !flag;
        return;
    }
    flag = getIntFromArgs(text) > 0;
}

void ConsoleManager::onCreate() {
    // An instance whose claim fails registers nothing, so the commands stay bound to the one that
    // holds the claim.
    if (claimInstance()) registerConsoleCommands();
}

// For methods that take the text as typed. Because the overload follows from the signature,
// changing a method's parameter also changes how its argument is read, without a change to its row
// in the list.
void ConsoleManager::add(std::string_view name, std::string_view help, Action action) {
    ConsoleCommandManager::RegisterConsoleCommand(name, {this, action}, help);
}

void ConsoleManager::add(std::string_view name, std::string_view help, IntegerAction action) {
    // For methods with an integer parameter: "25" calls the method with 25, while "abc" or no text
    // calls it with 0. The lambda keeps a plain pointer to this manager, so it may run only while
    // the manager lives.
    const auto run = [this, action](const std::string& text) { (this->*action)(getIntFromArgs(text)); };
    ConsoleCommandManager::RegisterConsoleCommand(name, {this, run}, help);
}

void ConsoleManager::add(std::string_view name, std::string_view help, PlainAction action) {
    ConsoleCommandManager::RegisterConsoleCommand(name, {this, action}, help);
}

// The flag is given as a pointer to a member, so one lambda serves all the switches.
void ConsoleManager::addFlag(std::string_view name, std::string_view help, bool ConsoleManager::* flag,
                             PlainAction then) {
    const auto run = [this, flag, then](const std::string& text) {
        // The flag has to change before the method is called: that method gets no argument, so the
        // field is what can tell it the new value. It is called even when the value stays the
        // same.
        getBoolFromArgs(text, this->*flag);
        (this->*then)();
    };
    ConsoleCommandManager::RegisterConsoleCommand(name, {this, run}, help);
}

// Each row ties a typed name to a method. The help text is only passed along and takes no part in
// reading the argument, so it has to be kept in step with the method by hand.
void ConsoleManager::registerConsoleCommands() {
    add("addCoins", "Adds [X] coins to player profile call: addCoins [X]", &ConsoleManager::addCoins);
    add("addGems", "Adds [X] gems to player profile call: addGems [X]", &ConsoleManager::addGems);
    add("addXp", "Adds [X] xp to player profile call: addXp [X]", &ConsoleManager::addXp);
    // With god mode off, "god" alone turns it on and a second "god" turns it off again, while "god
    // 1" leaves it on however often it is typed.
    addFlag("god", "enable/disable god mode", &ConsoleManager::godMode, &ConsoleManager::applyGodMode);
    addFlag("rgod", "enable/disable god mode for robo buddy", &ConsoleManager::godModeRobo,
            &ConsoleManager::applyRobotGodMode);
    addFlag("cooldown", "enable/disable skills cooldowns", &ConsoleManager::cooldownCheat,
            &ConsoleManager::applyCooldown);
    addFlag("reload", "enable/disable reload cooldown", &ConsoleManager::reloadCheat, &ConsoleManager::applyReload);
    add("svnRev", "Displays svn revision of current build", &ConsoleManager::logRevision);
    add("unLvl", "Unlock [X] next levels", &ConsoleManager::unlockLevels);
    add("tokens", "Adds [X] tokens of every type", &ConsoleManager::addTokens);
    add("rTokens", "Adds 0-6 (random amount) of tokens of every type", &ConsoleManager::addRandomTokens);
    add("dmg", "Sets player weapon damage to [X]", &ConsoleManager::setWeaponDamage);
    add("resetProfile", "Restart player profile", &ConsoleManager::resetProfile);
    add("killPlayer", "Set player HP to 0", &ConsoleManager::killPlayer);
    add("logSpawners", "Display information about all Enemies Spawners", &ConsoleManager::logSpawners);
    add("push", "Sends example push notification after 15s", &ConsoleManager::sendTestPush);
    add("multipush", "Sends 3 example push notification with the same test id in a row after 15s",
        &ConsoleManager::sendTestPushes);
    add("unlockSkills", "Unlocks active skills", &ConsoleManager::unlockSkills);
    add("armourTier", "Sets player armour tier to [X]", &ConsoleManager::setArmourTier);
    add("roboTier", "Sets robot friend tier to [X]", &ConsoleManager::setRobotTier);
    add("analyticsFlush", "Sends the analytics events held back to the analytics server",
        &ConsoleManager::sendBufferedAnalytics);
    add("deeplink", "Execute deeplink", &ConsoleManager::runDeeplink);
    add("addStars", "Adds [X] stars", &ConsoleManager::addStars);
    // Takes two values, and none of the helpers splits its text, so a method like this has to
    // receive the whole line and divide it itself.
    add("setStarsOnMission", "Sets [X] number of stars on [Y] Mission Number", &ConsoleManager::setStarsOnMission);
    add("addGhost", "Spawn [X] PlayerGhosts", &ConsoleManager::addGhosts);
    add("cutscenes", "Enable / Disable cutscenes", &ConsoleManager::switchCutscenes);
    add("spawnGoblin", "Spawn goblin", &ConsoleManager::spawnGoblin);
    add("analyticsPopups", "Enables [1] or disables [0] the marketing popups of the analytics service",
        &ConsoleManager::setMarketingPopups);
    add("setWeapon", "Set weapon [X] to player, [X] - weapon enum int ", &ConsoleManager::setWeapon);
    add("addRp", "Adds [X] RankPoints", &ConsoleManager::addRankPoints);
    add("resettroptut", "reset trophy tutorial", &ConsoleManager::resetTrophyTutorial);
    add("popoffer", "show offer with id [X]", &ConsoleManager::showOffer);
    add("pingKVEL", "returns KVEL response time [X] for command", &ConsoleManager::pingBackend);
    add("galreset", "shows galaxy progress reset popup", &ConsoleManager::showGalaxyResetPopup);
    add("camdist", "sets the ingame Camera distance", &ConsoleManager::setCameraDistance);
    add("horde", "Starts Horde mode", &ConsoleManager::startHorde);
    add("tendmsg", "Sends Tournaments End Message", &ConsoleManager::sendTournamentEndMessages);
    // The range is only told to the user at this point; the registration does not check it, so a
    // limit has to be kept by the method.
    add("tleague", "Sets Tournament League (1-5)", &ConsoleManager::setTournamentLeague);
    add("turnOffCamera", "Turn Off selected camera", &ConsoleManager::turnOffCamera);
    add("turnOnCamera", "Turn On selected camera", &ConsoleManager::turnOnCamera);
    add("setLowQuality", "Set Low Quality", &ConsoleManager::setLowQuality);
    add("setHighQuality", "Set High Quality", &ConsoleManager::setHighQuality);
    add("setUnlitMaterial", "Set Unlit Material on all objects", &ConsoleManager::setUnlitMaterial);
    // Off and on are separate commands here, so typing one twice asks for the same state again,
    // where a row made with addFlag would flip.
    add("turnOffAnimations", "Turn Off all animations", &ConsoleManager::turnOffAnimations);
    add("turnOnAnimations", "Turn On all animations", &ConsoleManager::turnOnAnimations);
    add("setLowResolution", "Set Low Resolution", &ConsoleManager::setLowResolution);
    // An object is named by text, so this row and the next depend on the overload that passes the
    // argument on unparsed.
    add("disable", "Disables first object on scene with specified name", &ConsoleManager::disableObject);
    add("enable", "Enables first object on scene with specified name", &ConsoleManager::enableObject);
    add("unlockAchievement", "Unlock selected achievement", &ConsoleManager::unlockAchievement);
    add("kveldebug", "Presents KVEL debug gui", &ConsoleManager::showBackendDebug);
    add("adsdebug", "Shows advertisement / offerwall debug panel", &ConsoleManager::showAdsDebug);
    add("rewvideo", "Displays reward based video ad", &ConsoleManager::showRewardedVideo);
    add("intervideo", "Displays interstitial ad", &ConsoleManager::showInterstitial);
    add("realads", "Sets true (no test/debug) ads for displaying", &ConsoleManager::useRealAds);
    add("openBaseBuilding", "Open Base Building Level", &ConsoleManager::openBaseBuilding);
    add("fakeBuy", "Fake buy made not in store", &ConsoleManager::fakeBuy);
    add("fakeRestore", "Fake Restore And Generate New Special Offer", &ConsoleManager::fakeRestore);
    add("repeatAutoRestore", "Repeat Auto Restore", &ConsoleManager::repeatAutoRestore);
    add("showWelcOffer", "Show welcome offer popup", &ConsoleManager::showWelcomeOffer);
    // Fractions need the text, not the integer overload: getIntFromArgs reads "0.5" as 0.
    add("timeScale", "Changes speed of game to [X], can be float, default is 1, call: timescale [X]",
        &ConsoleManager::setTimeScale);
    add("fps", "Changes target FPS to [X]", &ConsoleManager::setFrameRate);
    add("crash", "Attepts to crash application on mobile devices", &ConsoleManager::crash);
    add("ccrash", "Marks a test crash for the crash reporter", &ConsoleManager::markTestCrash);
    // The first two names run the same method; npop1 is a second name for npop, next to the two
    // buttons of npop2.
    add("npop", "Test native popup with only ok button", &ConsoleManager::showNativePopup);
    add("npop1", "Test native popup with only ok button", &ConsoleManager::showNativePopup);
    add("npop2", "Test native popup with yes and no buttons", &ConsoleManager::showTwoButtonPopup);
    add("memchk", "Spawns memory checker", &ConsoleManager::spawnMemoryChecker);
    add("cpuinfo", "Prints CPU Information to log", &ConsoleManager::logCpuInfo);
    add("dir", "list game directory contents", &ConsoleManager::listDirectory);
    add("rankup", "Displays this rank up panel with animations.", &ConsoleManager::showRankUp);
    // The add overloads accept only methods of this class, so a function of another class is
    // registered directly, without this manager as its object. The trophy commands below do the
    // same, and the parsing in this class is not applied to their arguments.
    ConsoleCommandManager::RegisterConsoleCommand(
        "achievementsUnlocked", &AchievementRewardPanel::testAchievementUnlock, "Displays temporary achievements.");
    add("texmem", "Logs texture memory information", &ConsoleManager::logTextureMemory);
    add("pushenable", "Triggers push registration", &ConsoleManager::enablePushes);
    add("explorer", "Shows Debug Explorer", &ConsoleManager::showExplorer);
    ConsoleCommandManager::RegisterConsoleCommand("tropdata", &TrophiesManager::DebugListTrophyProgress,
                                                  "Displays debug info about trophies");
    ConsoleCommandManager::RegisterConsoleCommand("tropprog", &TrophiesManager::DebugSetTrophyProgress,
                                                  "Sets trophy [0] progress to [1]");
    ConsoleCommandManager::RegisterConsoleCommand("tropall", &TrophiesManager::DebugSetAllTrophiesProgress,
                                                  "Sets all trophies progress to {0}");
    ConsoleCommandManager::RegisterConsoleCommand("tropredis", &TrophiesManager::UpdateTrophiesSuccessfulPlayersAmounts,
                                                  "Displays TrophyRoom data saved in REDIS");
    ConsoleCommandManager::RegisterConsoleCommand("tropdel", &TrophiesManager::DebugResetTrophiesRedis,
                                                  "Resets REDIS trophy database");
    add("unlockmost", "add gems coins skills cards", &ConsoleManager::unlockMost);
    add("changetime", "change time get (server-local)", &ConsoleManager::switchClock);
    add("changediftime", "change player dif time", &ConsoleManager::setPlayerTimeDifference);
    add("getach", "Displays achievement offers data", &ConsoleManager::logAchievementOffers);
    // The two names differ by one letter but want different arguments. A name given where an
    // integer is read would become index 0.
    add("addachs", "Adds achievement with name [X] for offer", &ConsoleManager::addAchievementOfferByName);
    add("addach", "Adds achievement with index [X] for offer", &ConsoleManager::addAchievementOffer);
    add("slowbots", "Slow Bots", &ConsoleManager::slowBots);
    // Another command with two values, attribute and resource, which the method itself has to tell
    // apart.
    add("analyticsConfig", "Reads attribute [y] of resource [x] of the analytics service's remote configuration",
        &ConsoleManager::readAnalyticsConfig);
}

}  // namespace corvane
