/*
 * Reads the script steps that know the game: launching missions, preparing the profile, playing by
 * itself, keeping the ledger and filling a level. As with the engine's steps, words are checked
 * once while reading, and the returned action looks at the game's state when it runs, because
 * tables, commands and scenes may differ by then. Most actions change GameData, which a later
 * mission step builds on. The autoplayer and the ledger live in the run state and work through
 * listeners before each frame, so they go on after their step has ended.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "app/script/autoplay.h"
#include "app/script/campaign_ledger.h"
#include "app/script/crowd_keeper.h"
#include "app/script/fingers.h"
#include "app/script/monkey.h"
#include "app/script/script_run.h"
#include "app/script/upgrade_buyer.h"
#include "app/script/words.h"
#include "backend/backend_operator.h"
#include "campaign/mission_launch.h"
#include "campaign/model/galaxy_campaign.h"
#include "combat/hero/character_traits.h"
#include "enemies/enemy_config.h"
#include "engine/core/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/templates.h"
#include "level/map/floor_probes.h"
#include "level/mission/mission.h"
#include "services/services.h"
#include "shell/transitions/transition_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/gear/skill_config.h"
#include "state/console_command_manager.h"
#include "state/game_data.h"
#include "state/session_data.h"

namespace corvane {
namespace {

ScriptAction readConsole(Words& words) {
    // Kept apart from the whole line, because the check for a registered command needs the bare
    // name. That check waits for the run, since commands can be registered later than the script
    // is read.
    const std::string command = words.take("a command");
    const std::string line = words.empty() ? command : command + " " + words.takeRest("arguments");
    return [command, line](ScriptRun& run) {
        if (!ConsoleCommandManager::IsConsoleCommandRegistered(command)) {
            throw std::runtime_error("there is no command '" + command + "' at present");
        }
        ConsoleCommandManager::CallConsoleCommand(line);
        run.frame();
    };
}

/// Marks the whole tutorial as done, and the trophy room's lesson, which would stand between a script and the room.
void skipTutorial() {
    GameData& hub = *GameData::Instance();
    hub.completeTutorialWithoutUltraBossAnimation();
    hub.tutorialTrophyRoomCompleted() = true;
}

/// Gives the profile what every player who gets to that mission has. Without it there would be no waves and no gear.
void skipTutorialBefore(int missionIndex) {
    constexpr int kTutorialMissions = 2;
    GameData& hub = *GameData::Instance();
    if (missionIndex > 0 && !hub.isLevelCompleted(0)) hub.setLevelAsCompleted(0);
    if (missionIndex < kTutorialMissions) return;
    if (!hub.isLevelCompleted(kTutorialMissions - 1)) hub.setLevelAsCompleted(kTutorialMissions - 1);
    if (!hub.isTutorialCompleted()) skipTutorial();
}

/// Launches that planet with one objective and the return to the pod, in place of its own objectives.
void launchWithObjective(int planetNumber, const std::string& templateName) {
    const Ref<SceneObject> objective = loadTemplate("Prefabs/Objectives/" + templateName);
    // The template and the mission are both checked before launching, so a wrong name leaves the
    // running game where it is.
    if (!objective) throw std::runtime_error("there is no objective '" + templateName + "'");
    const GalaxyCampaign& campaign = *GameData::Instance()->getCampaign();
    const AssetRef<Mission> designed = campaign.getDefinedMission(planetNumber);
    if (!designed) throw std::runtime_error("only a designed mission can be given another objective");

    // The designed mission belongs to the campaign. The objectives are replaced in a copy, so a
    // later launch of the same planet still finds its own.
    const AssetRef<Mission> mission = cloneAsset(designed);
    mission->Objectives = {{objective}, {loadTemplate("Prefabs/Objectives/ObjectiveReachTarget")}};
    // The pair refers to the two groups above by their index, so it has to change with them.
    mission->ObjectivesDependencies = {{0, 1}};
    launchMission(planetNumber, mission, campaign.GetBossFightConfig(planetNumber));
}

/// Ends once the mission's scene has started, so that the next step cannot mistake an earlier mission for it.
ScriptAction readMission(Words& words) {
    // Taken from the end before the other words, so "size" is not met where the objective is
    // expected.
    const std::optional<float> size = words.takeSuffix("size");
    const std::optional<int> index = parseInt(words.take("a mission's index"));
    if (!index || *index < 0) throw std::invalid_argument("a mission's index is a whole number, from 0");
    const std::string objective = words.takeIf("with") ? words.take("an objective's template") : "";
    // Scripts count missions from 0 and planets from 1, so index 2 launches planet 3;
    // skipTutorialBefore gets the index back below.
    return [size, objective, planetNumber = *index + 1](ScriptRun& run) {
        const Ref<TransitionManager> transitions = TransitionManager::Instance();
        if (!transitions) throw std::runtime_error("the game has not finished loading");
        // Asks for quitting too, because a transition that never finishes would keep this loop
        // going for ever.
        const auto awaitTransition = [&] {
            while (transitions->isTransitioning() && !Engine::isQuitting()) run.frame();
        };
        // A transition still under way from an earlier step has to end first, or the wait after
        // the launch could not tell the two apart.
        awaitTransition();
        // Has to come before the launch, so that the mission starts with the profile already
        // prepared.
        skipTutorialBefore(planetNumber - 1);
        objective.empty() ? launchMission(planetNumber) : launchWithObjective(planetNumber, objective);
        // Written after the launch call and before another frame runs. One number gives both
        // sides, so the map is square.
        if (size) GameData::Instance()->sessionData().mapSize = {*size, *size};
        awaitTransition();
        run.frame();
    };
}

ScriptAction readSkipTutorial(Words&) {
    return [](ScriptRun&) { skipTutorial(); };
}

/// Levels count from 0, and each item stops at its highest.
ScriptAction readUpgrade(Words& words) {
    return [level = toInt(words.takeNumber("a level"))](ScriptRun&) {
        GameData& hub = *GameData::Instance();
        const CorvaneSkills& skills = skillCatalogue();
        for (const AssetRef<Skill>& item :
             {skills.AssaultRifle, skills.PlayerClassSkillStandard, skills.Grenade, skills.HealthPack, skills.Turret}) {
            // The highest level is one below the count. With level 5 wanted, an item of 4 levels
            // that stands at 1 gets min(5, 3) - 1 = 2 more.
            const int missing = std::min(level, item->Levels() - 1) - hub.getSkillLevel(item->Id);
            // An item that is already at or above the wanted level is left there, so this step
            // never lowers one.
            if (missing > 0) hub.increaseSkillLevel(item->Id, missing);
        }
    };
}

/// Owns and equips up to three gear items, from the first slot on, for the next mission.
ScriptAction readGear(Words& words) {
    std::vector<SkillIds> items;
    while (!words.empty()) {
        // The id's spelling is checked while reading; whether the gear table has a row with a
        // skill for it is asked when the step runs.
        const std::optional<SkillIds> id = parseEnum<SkillIds>(words.take("a gear id"));
        if (!id) throw std::invalid_argument("there is no such gear id");
        items.push_back(*id);
    }
    if (items.empty() || items.size() > 3) throw std::invalid_argument("expected one to three gear ids");
    return [items](ScriptRun&) {
        GameData& hub = *GameData::Instance();
        for (std::size_t slot = 0; slot < items.size(); ++slot) {
            const SkillSpecs* row = SkillConfig::getSpecs(items[slot]);
            if (!row || !row->skill) throw std::runtime_error("that gear is not in the gear table");
            hub.AddBoughtSkillId(row->skill->Id);
            // The position in the script's list is the slot, from 0. With two ids, slots 0 and 1
            // are set and a third is not touched.
            hub.setActiveSkill(static_cast<int>(slot), items[slot]);
        }
    };
}

ScriptAction readAutoplay(Words& words) {
    using enum Autoplay::Mode;
    const std::string word = words.take("on, all or off");
    if (word != "on" && word != "all" && word != "off") throw std::invalid_argument("expected on, all or off");
    return [mode = word == "on"    ? MandatoryObjectives
                   : word == "all" ? AllObjectives
                                   : Off](ScriptRun& run) {
        Autoplay& player = runState<Autoplay>();
        player.setMode(mode);
        // Removed before it is added, so a second autoplay step does not make the player think
        // twice a frame. With "off" the listener stays and the mode alone changes.
        run.beforeFrame.removeOwnedBy(player);
        run.beforeFrame.add(&player, &Autoplay::think);
    };
}

/// A final "past OBJECT...": what a step taps away when it comes in the way, such as the close buttons of popups.
std::vector<std::string> takeObstacles(Words& words) {
    std::vector<std::string> names;
    // Without "past" nothing is taken and the list is empty, so any other word stays in place for
    // the caller.
    if (words.takeIf("past")) {
        while (!words.empty()) names.push_back(words.take("an object"));
    }
    return names;
}

/// The map opens on the player's chapter, where the planet after the last one won is the first that is not won yet.
ScriptAction readNextPlanet(Words& words) {
    return [obstacles = takeObstacles(words)](ScriptRun& run) {
        constexpr float kPatience = 20;
        const GameData& hub = *GameData::Instance();
        const GalaxyCampaign& campaign = *hub.getCampaign();
        const int planet = campaign.GetPlayerCurrentMissionNumber();
        // The two differ when the planet after the last one won is in a chapter that the player's
        // stars do not open yet. Waiting for its button would then just use up the patience, so
        // the step fails at once with the reason.
        if (planet != hub.topMissionNumber() + 1) {
            throw std::runtime_error(fmt::format("{} stars do not open chapter {}", hub.getStarsCount(),
                                                 campaign.GetMissionChapterNumber(hub.topMissionNumber() + 1)));
        }
        // The map numbers its planets from 1 within the chapter: planet 12 in a chapter that
        // begins at 11 is 12 - 11 + 1, so "Planet 2".
        const int place = planet - campaign.GetChapterFirstPlanetNumber(campaign.GetMissionChapterNumber(planet)) + 1;
        tapWhenTappable(run, fmt::format("Center/ChapterMap/Planet {}/Select", place), kPatience, obstacles);
    };
}

ScriptAction readBuyUpgrades(Words& words) {
    return [obstacles = takeObstacles(words)](ScriptRun& run) { UpgradeBuyer(run, obstacles).buyAll(); };
}

ScriptAction readLedger(Words& words) {
    if (words.takeIf("print")) {
        return [](ScriptRun&) {
            // The same ledger that "start" opened, since the run state keeps one of each type.
            const std::string table = runState<CampaignLedger>().table();
            fmt::print("{}", table);
            // Opening the file empties it, so each print replaces the table of the one before.
            std::ofstream(std::filesystem::path(Engine::options().dataFolder) / "campaign.txt") << table;
        };
    }
    if (!words.takeIf("start")) throw std::invalid_argument("expected start or print");
    const int retries = toInt(words.takeNumber("the retries allowed on a planet"));
    return [retries](ScriptRun& run) {
        CampaignLedger& ledger = runState<CampaignLedger>();
        ledger.open(retries);
        // A second start opens the same ledger again; without this removal it would be watched
        // twice before each frame.
        run.beforeFrame.removeOwnedBy(ledger);
        run.beforeFrame.add(&ledger, &CampaignLedger::watch);
    };
}

ScriptAction readCrowd(Words& words) {
    const int enemies = toInt(words.takeNumber("enemies"));
    const int shots = toInt(words.takeNumber("shots"));
    const int pickups = toInt(words.takeNumber("pickups"));
    return [=](ScriptRun&) {
        // The keeper lives in the current scene as a component. Its numbers are set right here,
        // before its onStart sizes the pools by them.
        CrowdKeeper& keeper = *SceneObject::create("Crowd")->add<CrowdKeeper>();
        keeper.wantedEnemies = enemies;
        keeper.wantedShots = shots;
        keeper.wantedPickups = pickups;
    };
}

ScriptAction readEnemy(Words& words) {
    const std::optional<EnemyIds> id = parseEnum<EnemyIds>(words.take("an enemy's id"));
    if (!id) throw std::invalid_argument("there is no such enemy id");
    return [id = *id](ScriptRun& run) {
        constexpr float kDistance = 6;
        constexpr float kClearance = 1.5f;
        const EnemySpecs* row = EnemyConfig::getSpecs(id);
        // A row without a pool size could give no enemy below, so it is refused before anything is
        // placed.
        if (!row || row->poolSize < 1) throw std::runtime_error("that enemy is not a pooled one");
        // Looks for floor at 6 from the hero with 1.5 of free room, and the first place found is
        // used.
        const std::vector<Vec3> places = findFloorOnRing(levelHero()->position(), kDistance, kClearance);
        if (places.empty()) throw std::runtime_error("there is no open ground around the hero");
        // A mission may not have made a pool for this kind. It has to exist before getFromPool,
        // and one that is there already is not enlarged.
        if (!EnemyConfig::PoolExists(*row)) EnemyConfig::AddNewElementsToPool(*row);
        EnemyConfig::getFromPool(id)->setPosition(places.front());
        run.frame();
    };
}

ScriptAction readService(Words& words) {
    const std::string name = words.take("a service");
    const std::string command = words.take("a command");
    // What follows the command is passed on as one text, spaces included, and is empty when
    // nothing follows.
    const std::string arguments = words.empty() ? "" : words.takeRest("arguments");
    // The backend is a library of its own, not one of the services' interfaces.
    if (name == "backend") return [line = command + " " + arguments](ScriptRun&) { operateBackend(line); };
    return [name, command, arguments](ScriptRun&) { Services::steer(name, command, arguments); };
}

}  // namespace

// Joins these steps to the same table that addEngineSteps fills, so a name must not be used in
// both.
void addGameSteps(StepReaders& readers) {
    readers.insert({{"autoplay", readAutoplay},
                    {"buy-upgrades", readBuyUpgrades},
                    {"console", readConsole},
                    {"crowd", readCrowd},
                    {"enemy", readEnemy},
                    {"gear", readGear},
                    {"ledger", readLedger},
                    {"mission", readMission},
                    {"monkey", readMonkey},
                    {"next-planet", readNextPlanet},
                    {"service", readService},
                    {"skip-tutorial", readSkipTutorial},
                    {"upgrade", readUpgrade}});
}

}  // namespace corvane
