/*
 * Times how long it takes to write a player's profile late in the game. finishTheGame fills the
 * profile by way of GameData with missions, stars, skills, tournaments, kills and trophies, and
 * saveLateGame then formats that unchanged profile again and again in memory.
 */
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "campaign/model/galaxy_campaign.h"
#include "enemies/enemy_ids.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/profile/profile_format.h"

namespace corvane {
namespace {

void finishTheGame(GameData& hub) {
    const int missions = hub.getCampaign()->GetTotalDefinedMissions();
    hub.setCompletedLevels(missions);
    for (int mission = 0; mission < missions; ++mission) {
        for (int star = 0; star < GameData::kStarsPerMission; ++star) hub.setMissionStar(mission, star);
    }
    for (const auto& [id, skill] : hub.getSkills()->SkillsDictionary) {
        hub.AddBoughtSkillId(id);
        // The amounts are drawn at random, but from the fixed seed in benchOptions.
        hub.addTokens(id, Random::range(1, 500));
        hub.increaseSkillLevel(id, Random::range(1, 10));
    }
    for (int tournament = 0; tournament < 100; ++tournament) {
        hub.setLiveEventProgress(tournament, Random::range(0, 10));
        // Takes the tournament second, while setLiveEventProgress takes it first.
        hub.setLiveEventBestTime(Random::range(30.0f, 300.0f), tournament);
    }
    PlayerData& profile = hub.playerData();
    for (const EnemyIds id : enumValues<EnemyIds>()) profile.killCounts.push_back({id, Random::range(1, 5000)});
    // Assigns through the reference, so trophies already in the profile are overwritten and none
    // are added.
    for (auto& [id, trophy] : profile.TrophiesData()) trophy = {Random::range(1, 5000), Random::range(1, 90000)};
    profile.baseBuilderData.Slots.resize(8);
}

/// JSON, compression, scramble and Base64; not the disk.
void saveLateGame(benchmark::State& state) {
    const Engine engine(benchOptions());
    instantiate(loadTemplate("Prefabs/Managers/Managers"));
    finishTheGame(*GameData::Instance());
    const PlayerData& profile = GameData::Instance()->playerData();

    for (auto _ : state) benchmark::DoNotOptimize(ProfileFormat::write(profile));
    // The size of the plain JSON, taken once after the loop so that it adds nothing to the time.
    state.counters["jsonBytes"] = static_cast<double>(profile.convertToJsonBytes().size());
}

BENCHMARK(saveLateGame)->Name("state/save_late_game")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
