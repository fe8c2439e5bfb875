/*
 * Times a leaderboard request on a board of 100,000 accounts, and the frame of a client that asks
 * for nothing. CheckedIn starts an engine on a temporary folder and brings the SDK up in it.
 * rank100k then writes rows straight into that folder's database, sends an ask, runs one frame to
 * have it answered, and checks the positions that readPositions collects.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "backend/asks/score_asks.h"
#include "backend/client/social_sdk.h"
#include "backend/native/sdk_settings_data.h"
#include "bench_engine.h"
#include "engine/scene/templates.h"

namespace corvane {
namespace {

constexpr int kBoard = 1;
// Positions count from zero. The other 99,999 accounts score at least 1 and the player scores 0,
// so 99,999 entries stand before the player.
constexpr int kLastPosition = 99'999;

// The player, account 1, has the worst score of all, which is the position that takes longest to count.
constexpr auto kCrowdedBoard = R"sql(
WITH RECURSIVE n(id) AS (SELECT 2 UNION ALL SELECT id + 1 FROM n WHERE id < 100000)
INSERT INTO accounts (id, name, country, language) SELECT id, 'Player ' || id, 'US', 'en' FROM n;
INSERT INTO scores SELECT 1, id, iif(id = 1, 0, 1 + id * 7919 % 50000), id, 0 FROM accounts;
INSERT INTO rooms VALUES (1, 1, 1, 0, 0, 100000, 100000, 100000);
)sql";

/// A run with a client that is checked in to a backend in a folder of its own.
class CheckedIn {
public:
    CheckedIn() {
        // The folder goes into the options before the engine is built from them, and the engine
        // must be there before the template is instantiated.
        EngineOptions options = benchOptions();
        options.dataFolder = folder;
        engine.emplace(options);

        instantiate(loadTemplate("Prefabs/Managers/SocialSDK"));
        SDKSettingsData settings = SDKSettingsData::Construct();
        settings.SetServerAddress(native::kEmbeddedAddress);
        SocialSDK::Instance()->Initialize(ESCLogLevel::None, true);
        SocialSDK::Instance()->Setup(settings);
        SocialSDK::Instance()->KvelStart(true);
        frame();
    }

    ~CheckedIn() {
        // Done by hand because members are destroyed only after this body, when the folder would
        // already have been deleted under a running engine.
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    void frame() { engine->frame(); }

    void fill(const char* statements) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder / "backend.db").c_str(), &database);
        sqlite3_exec(database, statements, nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }

private:
    // The process id keeps programs that run at the same time apart. Benchmarks within one program
    // share the name, so each removes the folder when it is done.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(getpid()));
    std::optional<Engine> engine;
};

/// The position of every entry in the answer, each read with its player's name as a leaderboard would.
std::vector<uint32_t> readPositions(const GetScoresAsk& ask) {
    std::vector<uint32_t> positions;
    for (const SCGetScoresResponse& response : ask.Result_ScoreResponses) {
        for (const SCBoardPlayer& entry : response.GetBoardsCopy().GetArrayElementCopy(0).GetPlayerDataCopy()) {
            benchmark::DoNotOptimize(
                ask.Result_PlayersMap.SearchForAccountId(static_cast<int>(entry.AccountId())).PlayerName());
            positions.push_back(entry.Position());
        }
    }
    return positions;
}

void rank100k(benchmark::State& state) {
    CheckedIn run;
    run.fill(kCrowdedBoard);
    for (auto _ : state) {
        const auto ask = SocialSDK::Instance()->CreateAsk<GetScoresAsk>();
        ask->RequestCollection.RequestRange(1, "0", "50", {kBoard});
        ask->RequestCollection.RequestPlayer(2, {kBoard});
        ask->StartExecution();
        run.frame();

        const std::vector<uint32_t> positions = readPositions(*ask);
        // A right answer holds 51 positions with the player's own, asked for second, at the end.
        // Anything else ends the benchmark with an error in place of a figure.
        if (positions.size() != 51 || positions.back() != kLastPosition) return state.SkipWithError("wrong answer");
    }
}
BENCHMARK(rank100k)->Name("backend/rank_100k")->Unit(benchmark::kMillisecond);

void idleFrame(benchmark::State& state) {
    CheckedIn run;
    for (auto _ : state) run.frame();
}
BENCHMARK(idleFrame)->Name("backend/idle_frame");

}  // namespace
}  // namespace corvane
