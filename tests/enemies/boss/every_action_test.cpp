#include <set>
#include <span>
#include <string_view>

#include "combat/status/status_effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/data/resources.h"
#include "support/boss_test.h"

namespace corvane {
namespace {

/// A file of Config/BossActions, and a boss that can perform everything in it.
struct Repertoire {
    const char* file;
    const char* boss;
};

constexpr const char* kDerizi = "Prefabs/Characters/DeriziBoss";
constexpr const char* kOrdinaryEnemy = "Prefabs/Enemies/Jungle/Gorilla";

constexpr Repertoire kRepertoires[] = {
    {"DeriziCombos", kDerizi},
    {"DeriziMoves", kDerizi},
    {"Tactics", kOrdinaryEnemy},
    {"Attacks", kOrdinaryEnemy},
    {"DeriziAttacks", kDerizi},
    {"Frog", "Prefabs/Enemies/Beasts/Frog"},
    {"Rhino", "Prefabs/Enemies/Beasts/Rhino"},
    {"Guards", "Prefabs/Fight/KamikazeGuard"},
};

/// A stop leaves these as they stand: the stride's gait, the daze, the rhino's roar and the escape's scene.
constexpr std::string_view kLeftAsTheyStand[] = {
    "Config/BossActions/DeriziMoves/Stride", "Config/BossActions/DeriziMoves/Rest", "Config/BossActions/Rhino/Breath",
    "Config/BossActions/Rhino/BreathAndRest", "Config/BossActions/DeriziMoves/Escape"};

class EveryAction : public BossTest, public testing::WithParamInterface<Repertoire> {
protected:
    static std::vector<AssetRef<BossAction>> actions() {
        return Resources::loadAll<BossAction>(std::string("Config/BossActions/") + GetParam().file);
    }

    /// Starts each action on a new boss, lets `play` take it from there, and waits for the arena to be as it was. A
    /// stopped action may leave Derizi in its pose, for his next action to take him out of.
    template <class Play>
    void tryEach(Play play, std::span<const std::string_view> skipped = {}, bool mayHoldPose = false) {
        ASSERT_FALSE(actions().empty());
        for (const AssetRef<BossAction>& each : actions()) {
            if (std::ranges::find(skipped, each->path()) != skipped.end()) continue;
            SCOPED_TRACE(each->path());
            resetHero();
            const Ref<SceneObject> boss = spawnBoss(GetParam().boss);
            const std::vector<Ref<Component>> before = findEvery<Component>();
            const int loopsBefore = soundLoops();
            perform(boss, each);
            play(boss, each);

            // Long enough for a step that was only waiting to show itself.
            runSeconds(2);
            runUntil([&] { return leftovers(boss, before).empty() && isAtRest(*boss, mayHoldPose); }, 20);
            EXPECT_EQ(leftovers(boss, before), std::set<std::string>());
            EXPECT_TRUE(isAtRest(*boss, mayHoldPose));
            EXPECT_LE(soundLoops(), loopsBefore);
            destroyNow(boss);
        }
    }

    static void freeze(Ref<SceneObject> boss) {
        boss->find<StatusEffectHandler>()->applyStatusEffect(StatusEffectIds::STATUS_FROZEN, 1, 0, {});
    }

    static int soundLoops() {
        const auto isLooping = [](const Ref<SoundSource>& source) {
            return source->isPlaying() && source->loop && source->object().path().find("Music") == std::string::npos;
        };
        return static_cast<int>(std::ranges::count_if(findEvery<SoundSource>(), isLooping));
    }

private:
    /// Summoned units are meant to stay, so they are sent away first.
    static std::set<std::string> leftovers(Ref<SceneObject> boss, const std::vector<Ref<Component>>& before) {
        for (const Ref<HealthHandler>& unit : findEvery<HealthHandler>()) {
            if (unit->type == HealthType::TYPE_HOSTILE && &unit->object() != boss.get())
                unit->object().setActive(false);
        }
        std::set<const Component*> known;
        for (const Ref<Component>& component : before) known.insert(component.get());

        std::set<std::string> found;
        for (const Ref<Component>& component : findEvery<Component>()) {
            if (known.contains(component.get()) || isBookkeeping(*component)) continue;
            found.insert(component->object().path() + ": " + component->type().name);
        }
        return found;
    }

    static bool isBookkeeping(const Component& component) {
        const std::string& type = component.type().name;
        const std::string path = component.object().path();
        return type == "BossBehaviour" || type == "TweenPlayer" || type == "SoundSource" || path.starts_with("Hud") ||
               path.find("Coin") != std::string::npos || path.find("gem") != std::string::npos;
    }

    /// On the ground, and holding no pose unless it may.
    static bool isAtRest(const SceneObject& boss, bool mayHoldPose) {
        if (!boss.isActive()) return true;
        const Ref<Animator> animator = boss.find<Animator>();
        return std::abs(boss.position().y) < 0.2f &&
               (mayHoldPose || !boss.name().starts_with("Derizi") || animator->isInState("Ready"));
    }
};

TEST_P(EveryAction, RunsToItsEndAndLeavesNothingBehind) {
    tryEach([&](Ref<SceneObject> boss, const auto&) { EXPECT_TRUE(runToEnd(boss)); });
}

TEST_P(EveryAction, LeavesNothingBehindWhenStopped) {
    for (const float delay : {0.2f, 1.3f}) {
        tryEach(
            [&](Ref<SceneObject> boss, const auto&) {
                runSeconds(delay);
                // As a freeze stops it, which leaves no action to take the events of the clips that go on.
                freeze(boss);
            },
            kLeftAsTheyStand, true);
    }
}

TEST_P(EveryAction, LeavesNothingBehindWhenTheBossDies) {
    // A boss killed on his way out leaves the portal open and the story scene up: his death stops the escape.
    tryEach(
        [&](Ref<SceneObject> boss, const auto&) {
            runSeconds(0.8f);
            boss->find<HealthHandler>()->kill();
        },
        std::span(kLeftAsTheyStand).last(1));
}

TEST_P(EveryAction, FallsSilentWhenTheSceneChanges) {
    const int loopsBefore = soundLoops();
    Vec3 offset{0, 0, -12};
    for (const AssetRef<BossAction>& each : actions()) {
        offset = Quat::angleAxis(25, Vec3::up()) * offset;
        perform(spawnBoss(GetParam().boss, offset), each);
    }
    runSeconds(1);
    ASSERT_TRUE(Scenes::load("Empty"));
    runSeconds(4);
    EXPECT_LE(soundLoops(), loopsBefore);
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryAction, testing::ValuesIn(kRepertoires),
                         [](const auto& each) { return each.param.file; });

/// Derizi's own actions, which hold him in their poses.
class EveryDeriziAction : public EveryAction {};

TEST_P(EveryDeriziAction, TakesHimOutOfThePoseItLeftHimInWhenItComesAgainAfterAStop) {
    tryEach(
        [&](Ref<SceneObject> boss, const AssetRef<BossAction>& each) {
            runSeconds(1.3f);
            freeze(boss);
            runSeconds(1.5f);
            perform(boss, each);
            EXPECT_TRUE(runToEnd(boss));
        },
        kLeftAsTheyStand);
}

constexpr Repertoire kDeriziRepertoires[] = {
    {"DeriziCombos", kDerizi}, {"DeriziMoves", kDerizi}, {"DeriziAttacks", kDerizi}};
INSTANTIATE_TEST_SUITE_P(Derizi, EveryDeriziAction, testing::ValuesIn(kDeriziRepertoires),
                         [](const auto& each) { return each.param.file; });

}  // namespace
}  // namespace corvane
