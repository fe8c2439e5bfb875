#include "app/script/monkey.h"

#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "app/script/pointing.h"
#include "app/script/profile_view.h"
#include "app/script/script_run.h"
#include "app/script/words.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define CORVANE_SANITIZED 1
#endif
#endif

namespace corvane {
namespace {

constexpr int kFinger = 1;
/// Out of 100: taps on what takes them, taps anywhere, drags; the rest are back keys.
constexpr int kTargetTaps = 45;
constexpr int kBlindTaps = 20;
constexpr int kDrags = 20;
constexpr float kLongestPause = 0.5f;
constexpr int kLongestDragFrames = 18;
/// Of the screen's size, in each direction.
constexpr float kLongestDrag = 0.4f;
/// Back keys and taps in a row that a search for a way out may take while the player's profile stays as it was, and
/// the time each is given to take effect. A row of screens that each pay something, such as one level-up after
/// another, may take more, up to the longest search.
constexpr int kSearchInputs = 30;
constexpr int kLongestSearch = 300;
constexpr float kSearchPause = 1;
/// Game seconds that a search waits for a change of scene to end before it counts inputs.
constexpr float kLongestTransition = 15;
/// Tries to find a point that is not on an avoided object.
constexpr int kAimTries = 20;

/// What the monkey is doing, ready to be written out by a crash handler, which may not format anything.
std::array<char, 512> momentForCrashes{};

void writeMomentOnCrash() {
    const std::size_t length = std::char_traits<char>::length(momentForCrashes.data());
    if (length > 0 && write(STDERR_FILENO, momentForCrashes.data(), length) < 0) return;
}

/// The sanitizers report and then end the process, and give a callback for it; without them a signal ends it.
#ifdef CORVANE_SANITIZED
void tellCrashesTheMoment() { __sanitizer_set_death_callback(&writeMomentOnCrash); }
#else
void onFatalSignal(int number) {
    writeMomentOnCrash();
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void tellCrashesTheMoment() {
    for (const int number : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(number, &onFatalSignal);
}
#endif

struct Balance {
    const char* name;
    int PlayerData::* field;
};

constexpr Balance kBalances[] = {{"coins", &PlayerData::coins},
                                 {"gems", &PlayerData::gems},
                                 {"crystals", &PlayerData::crystals},
                                 {"revivesToUse", &PlayerData::revivesToUse}};

std::string profileText() { return toJson(viewProfile().toData()); }

bool isTransitioning() {
    const Ref<TransitionManager> transitions = TransitionManager::Instance();
    return transitions && transitions->isTransitioning();
}

}  // namespace

void Monkey::play(ScriptRun& run, int inputs) {
    prepare();
    for (int made = 0; made < inputs; ++made) {
        makeInput(run);
        if ((made + 1) % searchInterval == 0 && made + 1 < inputs) searchWayOut(run);
    }
    findWayOut(run);
    printTotals(inputs);
}

void Monkey::findWayOut(ScriptRun& run) {
    prepare();
    searchWayOut(run);
    momentForCrashes[0] = 0;
    run.setMoment({});
}

void Monkey::prepare() {
    if (waysOut.empty()) throw std::runtime_error("the monkey has no ways out: give them by 'monkey out OBJECT...'");
    if (isSeeded) return;
    isSeeded = true;
    seed = static_cast<std::uint64_t>(Engine::options().seed.value_or(1));
    // Another sequence than the game's own generator, which starts from the same seed. The seed is scrambled first:
    // the generator's states for seeds 1, 2, 3 would be one step apart, and their runs the same but for the start.
    random = RandomGenerator(RandomGenerator(seed ^ 0x5851F42D4C957F2DULL).next());
    tellCrashesTheMoment();
}

void Monkey::makeInput(ScriptRun& run) {
    ++inputNumber;
    ++totals.inputs;
    ++totals.byScene[Scenes::active()];
    const int roll = random.range(0, 100);
    std::vector<Target> targets = roll < kTargetTaps ? reachableTargets() : std::vector<Target>();
    if (!targets.empty()) {
        tapTarget(run, random.pick(targets));
    } else if (roll < kTargetTaps + kBlindTaps) {
        tapAnywhere(run);
    } else if (roll < kTargetTaps + kBlindTaps + kDrags) {
        drag(run);
    } else {
        pressBack(run);
    }
    run.runFor(random.range(0.0f, kLongestPause));
    afterInput();
}

void Monkey::tapTarget(ScriptRun& run, const Target& target) {
    describeMoment(run, "a tap on " + target.path);
    touchAlong(run, {target.pixel});
}

void Monkey::tapAnywhere(ScriptRun& run) {
    const Vec2 pixel = anywhere();
    const Ref<SceneObject> taker = Ui::tapTargetAt(pixel);
    describeMoment(run, fmt::format("a tap at {:.0f}, {:.0f}{}", pixel.x, pixel.y,
                                    taker ? " on " + taker->path() : std::string()));
    touchAlong(run, {pixel});
}

void Monkey::drag(ScriptRun& run) {
    const Vec2 start = anywhere();
    const Vec2 reach = Screen::size() * kLongestDrag;
    const Vec2 offset{random.range(-reach.x, reach.x), random.range(-reach.y, reach.y)};
    const int frames = random.range(1, kLongestDragFrames + 1);
    describeMoment(run, fmt::format("a drag from {:.0f}, {:.0f} by {:.0f}, {:.0f} over {} frames", start.x, start.y,
                                    offset.x, offset.y, frames));
    std::vector<Vec2> way{start};
    for (int frame = 1; frame <= frames; ++frame) {
        way.push_back(start + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touchAlong(run, way);
}

void Monkey::pressBack(ScriptRun& run) {
    describeMoment(run, "the back key");
    InputFeed::keyDown(Key::Escape);
    run.frame();
    InputFeed::keyUp(Key::Escape);
    run.frame();
}

void Monkey::touchAlong(ScriptRun& run, const std::vector<Vec2>& way) {
    InputFeed::fingerDown(kFinger, way.front());
    run.frame();
    for (std::size_t point = 1; point < way.size(); ++point) {
        InputFeed::fingerMove(kFinger, way[point]);
        run.frame();
    }
    InputFeed::fingerUp(kFinger, way.back());
    run.frame();
}

void Monkey::afterInput() const {
    if (Engine::isQuitting()) failWith("the game has quit");
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    for (const Balance& balance : kBalances) {
        const int value = hub->playerData().*balance.field;
        if (value < 0) failWith(fmt::format("the balance of {} is {}", balance.name, value));
    }
}

void Monkey::searchWayOut(ScriptRun& run) {
    ++totals.searches;
    for (const float deadline = Time::realNow() + kLongestTransition;
         isTransitioning() && Time::realNow() < deadline;) {
        run.frame();
    }
    // Each screen is left first by the back key, then by each of what takes taps on it once: first what was not on
    // the screen before, such as the buttons of a popup that has just opened, since they are what the screen is for.
    // A screen on which all has been tried is tried again in the same order when it comes back, as the next of a row
    // of level-ups does, where the back key does nothing. It is a dead end when the inputs go on changing nothing.
    std::map<std::string, std::set<std::string>> tried;
    std::set<std::string> before;
    std::string profile = profileText();
    int unchanged = 0;
    for (int made = 0; !isWayOutOpen(); ++made) {
        if (unchanged == kSearchInputs || made == kLongestSearch) {
            failWith(fmt::format(
                "no way out: after {} back keys and taps on buttons, none of {} can be tapped{}. On "
                "screen: {}",
                made, join(waysOut, ", "),
                made == kLongestSearch ? ""
                                       : fmt::format(", and the last {} changed nothing in the profile", unchanged),
                screenSignature()));
        }
        ++inputNumber;
        ++totals.searchInputs;
        std::set<std::string>& done = tried[screenSignature()];
        const std::vector<Target> targets = reachableTargets();
        if (done.contains("") &&
            std::ranges::all_of(targets, [&](const Target& target) { return done.contains(target.path); })) {
            done.clear();
        }
        std::vector<Target> untried, fresh;
        for (const Target& target : targets) {
            if (done.contains(target.path)) continue;
            (before.contains(target.path) ? untried : fresh).push_back(target);
        }
        before.clear();
        for (const Target& target : targets) before.insert(target.path);
        if (done.insert("").second || (untried.empty() && fresh.empty())) {
            pressBack(run);
        } else {
            const Target& target = random.pick(fresh.empty() ? untried : fresh);
            done.insert(target.path);
            tapTarget(run, target);
        }
        run.runFor(kSearchPause);
        afterInput();
        std::string now = profileText();
        unchanged = now == profile ? unchanged + 1 : 0;
        profile = std::move(now);
    }
}

bool Monkey::isWayOutOpen() const {
    if (isTransitioning()) return false;
    return std::ranges::any_of(waysOut, [](const std::string& name) {
        return std::ranges::any_of(SceneObject::findAllByName(name), [](const Ref<SceneObject>& object) {
            const Ref<Control> control = object->find<Control>();
            return (!control || control->isInteractable()) && aimAt(*object).obstacle.empty();
        });
    });
}

std::vector<Monkey::Target> Monkey::reachableTargets() const {
    std::vector<Target> found;
    for (const Ref<Control>& control : findEvery<Control>()) {
        if (!control->isActiveAndEnabled() || !control->isInteractable()) continue;
        const Aim aim = aimAt(control->object());
        if (aim.obstacle.empty() && !isAvoidedAt(aim.pixel)) found.push_back({control->object().path(), aim.pixel});
    }
    for (const Ref<Component>& component : findEvery<Component>()) {
        if (!dynamic_cast<const ColliderTapHandler*>(component.get())) continue;
        const std::optional<Vec2> centre = Ui::screenCentreOf(component->object());
        if (!centre || !Rect::fromMinMax({}, Screen::size()).contains(*centre) || Ui::isOverUi(*centre)) continue;
        found.push_back({component->object().path(), *centre});
    }
    return found;
}

bool Monkey::isAvoidedAt(Vec2 pixel) const {
    const Ref<SceneObject> taker = Ui::tapTargetAt(pixel);
    if (!taker) return false;
    return std::ranges::any_of(avoided, [&](const std::string& name) {
        const auto holds = [&](const Ref<SceneObject>& object) { return taker->isInside(*object); };
        return std::ranges::any_of(SceneObject::findAllByName(name), holds);
    });
}

Vec2 Monkey::anywhere() {
    Vec2 pixel;
    for (int attempt = 0; attempt < kAimTries; ++attempt) {
        pixel = {random.range(0.0f, Screen::size().x - 1), random.range(0.0f, Screen::size().y - 1)};
        if (!isAvoidedAt(pixel)) break;
    }
    return pixel;
}

std::string Monkey::screenSignature() const {
    std::vector<std::string> paths;
    for (const Target& target : reachableTargets()) paths.push_back(target.path);
    std::ranges::sort(paths);
    return Scenes::active() + ": " + (paths.empty() ? "no buttons" : join(paths, ", "));
}

void Monkey::describeMoment(ScriptRun& run, const std::string& what) {
    moment = fmt::format("monkey input {} of the run with --seed {}: {}", inputNumber, seed, what);
    run.setMoment(moment);
    if (isTracing) fmt::print("{}\n", moment);
    const std::string line = "\n" + moment + "\n";
    const std::size_t length = std::min(line.size(), momentForCrashes.size() - 1);
    std::copy_n(line.data(), length, momentForCrashes.data());
    momentForCrashes[length] = 0;
}

void Monkey::failWith(const std::string& reason) const {
    throw std::runtime_error(reason + (moment.empty() ? "" : ", after " + moment));
}

void Monkey::printTotals(int inputs) const {
    std::vector<std::string> scenes;
    for (const auto& [scene, count] : totals.byScene) scenes.push_back(fmt::format("{} {}", scene, count));
    fmt::print("monkey, --seed {}: {} inputs; in all {} ({}), and {} searches for a way out with {} inputs\n", seed,
               inputs, totals.inputs, join(scenes, ", "), totals.searches, totals.searchInputs);
    std::fflush(stdout);
}

namespace {

std::vector<std::string> takeNames(Words& words) {
    std::vector<std::string> names{words.take("an object")};
    while (!words.empty()) names.push_back(words.take("an object"));
    return names;
}

}  // namespace

ScriptAction readMonkey(Words& words) {
    if (words.takeIf("out")) {
        return [names = takeNames(words)](ScriptRun&) { runState<Monkey>().setWaysOut(names); };
    }
    if (words.takeIf("avoid")) {
        return [names = takeNames(words)](ScriptRun&) { runState<Monkey>().setAvoided(names); };
    }
    if (words.takeIf("trace")) {
        return [](ScriptRun&) { runState<Monkey>().traceInputs(); };
    }
    if (words.takeIf("way-out")) {
        return [](ScriptRun& run) { runState<Monkey>().findWayOut(run); };
    }
    const bool isInterval = words.takeIf("search-every");
    const float count = words.takeNumber(isInterval ? "inputs between searches" : "a number of inputs");
    if (count < 1 || count != static_cast<float>(static_cast<int>(count))) {
        throw std::invalid_argument("a number of inputs is a whole number, from 1");
    }
    if (isInterval) return [count](ScriptRun&) { runState<Monkey>().setSearchInterval(static_cast<int>(count)); };
    return [count](ScriptRun& run) { runState<Monkey>().play(run, static_cast<int>(count)); };
}

}  // namespace corvane
