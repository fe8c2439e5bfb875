/*
 * Checks the small helpers that game code leans on: text and number formatting, parsing, random
 * choice, geometry, searches in the scene tree, native popups, joined routines and self-made
 * singletons. Most expected values pin behaviour at the edges, such as negative times, empty lists
 * and inactive objects. The tests on routines and popups depend on simulated time, so they run
 * frames between starting something and checking it.
 */
#include "state/utils.h"

#include "engine/data/content.h"
#include "services/services.h"
#include "state/simple_callback.h"
#include "state/util/joinable_group.h"
#include "state/util/names_fetcher.h"
#include "state/util/scene_object_extension.h"
#include "state/util/singleton.h"
#include "state/util/smart_dictionary.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

struct Marker : Component {};
struct Radio : Singleton<Radio> {};
struct Beacon : Singleton<Beacon>, SingletonLoadPrefab, SingletonDestroyOnLoad {};

using Utilities = EngineTest;

TEST_F(Utilities, WriteTimesAndNumbers) {
    // The minutes-and-seconds form drops whole hours: 3725 seconds are 62 minutes and 5 seconds,
    // written as 02:05. For -61 both the quotient and the remainder are -1, and each is padded on
    // its own, which gives 0-1:0-1. 90061 is one day, one hour, one minute and one second.
    const std::pair<std::string, const char*> cases[] = {
        {Utils::timeInSecondsToMS(3725), "02:05"},
        {Utils::timeInSecondsToHMS(3599, true), "59:59"},
        {Utils::timeInSecondsToHMS(3600, true), "1:00:00"},
        {Utils::timeInSecondsToHMS(90061, false), "25:01:01"},
        {Utils::timeInSecondsToDHMS(90061, 3, false), "1:01:01:01"},
        {Utils::timeInSecondsToDHMS(3661, 4, false), "0:01:01:01"},
        {Utils::timeInSecondsToDHMS(3661, 4, true), "01:01:01"},
        {Utils::formatTime(125.9f, false), "2:05"},
        {Utils::formatTime(125.9f, true), "02:05"},
        {Utils::formatTime(-61, true), "0-1:0-1"},
        {Utils::formatTime(-61, false), "-1:0-1"},
        {Utils::formatThousands(1234567), "1 234 567"},
        {Utils::formatThousands(1000), "1 000"},
        {Utils::formatThousands(999), "999"},
        {Utils::formatThousands(0), "0"},
        {Utils::formatThousands(-1), ""},
        {Utils::PruneLineEnds("a\r\n\n"), "a"},
        {Utils::ReplaceFirst("a-b-c", "-", "++"), "a++b-c"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Utilities, ParseListsVersionsAndNames) {
    EXPECT_THAT(Utils::getArrayOfIntsFromString(" 50, x,500 "), ElementsAre(50, 500));
    // Parts after the first take two digits each. An empty part is dropped, so 1, 2, 3 becomes 1
    // 02 03 and six zeroes, while a part that is no number counts as zero but keeps its place.
    EXPECT_EQ(Utils::VersionStringToLong("1..2.3"), 10'203'000'000);
    EXPECT_EQ(Utils::VersionStringToLong("2.x.1"), 20'001'000'000);

    const auto file = makeAsset<TextAsset>();
    file->text = "rAnnr\r\nBob\r\n";
    // Carriage returns go but the letter r stays, and the final line end leaves an empty last
    // name.
    EXPECT_THAT(NamesFetcher(file).getList(), ElementsAre("rAnnr", "Bob", ""));
}

TEST_F(Utilities, TheOwnGeneratorRepeatsAndWeightsExcludeZeroes) {
    Utils::setRandomSeed(1);
    // The notes give the generator's full values; the results are their remainders by 1000.
    // Changing the generator would change these sequences for a given seed.
    EXPECT_EQ(Utils::random(1000), 590);  // 1103527590
    EXPECT_EQ(Utils::random(1000), 575);  // 377401575

    // Repeated, since a zero weight that is chosen now and then could pass a single draw.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Utils::WeightedRandom({0, 0, 5}), 2);
        EXPECT_EQ(Utils::PickRandomIndex({0, 1, 0}), 1);
    }
    EXPECT_EQ(Utils::WeightedRandom({}), 0);
}

TEST_F(Utilities, DoGeometry) {
    // Four segments give five points, because the first is repeated to close the circle.
    EXPECT_THAT(Utils::getCirclePoints({1, 0, 0}, 2, 4),
                ElementsAre(Vec3(1, 0, 2), Vec3(3, 0, 0), Vec3(1, 0, -2), Vec3(-1, 0, 0), Vec3(1, 0, 2)));
    // Values outside the source range are not clamped: 15 is 1.5 times the way from 0 to 10, so
    // 100 + 1.5 * 100 = 250.
    EXPECT_EQ(Utils::ScaleValue(15, 0, 10, 100, 200), 250);
    EXPECT_EQ(Utils::roundFloat(1.3f, 0.25f), 1.25f);
    // The rectangles share only the edge at x = 1, which does not count as an overlap.
    EXPECT_FALSE(Utils::Intersect({0, 0, 1, 1}, {1, 0, 1, 1}));
}

TEST_F(Utilities, TheTwoSearchesOfATreeTakeDifferentWays) {
    const auto root = spawn(R"({name: Root, children: [{name: A, children: [{name: X, children: [{name: X}]}]},
                                                        {name: B, active: false, children: [{name: X}]}]})");
    // `A/X` and `B/X` lie equally deep, so the two searches differ in the branch they reach first.
    // Being under the inactive B does not hide an object from the second.
    EXPECT_EQ(Utils::findSceneObjectRecursively(root, "X"), root->findChild("A/X"));
    EXPECT_EQ(SceneObjectExtension::FindDeepChild(*root, "X"), root->findChild("B/X"));

    root->add<Marker>();
    const auto hidden = root->findChild("B/X")->add<Marker>();
    // The root has a `Marker` too, but its own component is passed over in favour of the one
    // below.
    EXPECT_EQ(Utils::getComponentInInactiveChildren<Marker>(*root), hidden);
    hidden->object().setPosition({5, 0, 0});
    EXPECT_EQ(Utils::getClosestFromArray<Marker>({nullptr, root->find<Marker>(), hidden}, {4, 0, 0}), hidden);

    // Hiding stops at a match: the inner X keeps its own active flag, though its parent is now
    // hidden.
    Utils::HideChildrenByName(*root, "X");
    EXPECT_FALSE(root->findChild("A/X")->isActiveSelf());
    EXPECT_TRUE(root->findChild("A/X/X")->isActiveSelf());
}

TEST_F(Utilities, ASecondNativePopupIsDropped) {
    int answers = 0;
    const auto count = Callback<>::unowned([&] { ++answers; });
    Utils::showNativePopup("First", "", "OK", count, count);
    // Both popups share one counter, so a single answer shows that the dropped popup never calls
    // back.
    Utils::showNativePopup("Second", "", "OK", count, count);
    EXPECT_TRUE(Utils::isNativePopupShowing());
    Services::steer("device", "dismiss");
    runFrames(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(Utils::isNativePopupShowing());
}

TEST_F(Utilities, TrialsGoOnPastFailuresUntilOneSucceeds) {
    int tries = 0;
    const auto second = [](int& count) { return ++count == 2; };
    // The first trial counts to 1 and fails, the second throws and is logged, the third counts to
    // 2 and succeeds. Had the fourth run, `tries` would be 3.
    Utils::SequencedTrials(tries, {second, [](int&) -> bool { throw std::runtime_error("no"); }, second, second});
    EXPECT_EQ(tries, 2);
    EXPECT_TRUE(wasLogged("SequencedTrials EXC (don't worry): no"));
}

TEST_F(Utilities, AGroupIsJoinedWhenItsSlowestRoutineEnds) {
    const auto host = spawnWith<Marker>();
    const auto door = SceneObject::create("Door");
    std::vector<Routine> routines;
    // The door is switched on after 0.2 seconds and off after 1.0. At 0.8 seconds the group is
    // therefore still waiting with the door active, and at 1.2 both are over.
    for (const float delay : {0.2f, 1.0f}) routines.push_back(Utils::SetActiveAfterDelay(door, delay, delay < 1));
    const JoinableGroup group = JoinableGroup::With(host, std::move(routines));
    const RoutineHandle joined = host->start(group.Join());

    runSeconds(0.8f);
    EXPECT_TRUE(joined.isRunning() && door->isActive());
    runSeconds(0.4f);
    EXPECT_FALSE(joined.isRunning() || door->isActive());
    // Joining a group that has already ended finishes at once.
    EXPECT_FALSE(host->start(group.Join()).isRunning());
}

TEST_F(Utilities, AMemberCutOffWithItsHostNeverLetsTheGroupBeJoined) {
    const auto runner = spawnWith<Marker>();
    const auto waiter = spawnWith<Marker>();
    std::vector<Routine> routines;
    routines.push_back(Utils::SetActiveAfterDelay(SceneObject::create("Door"), 1, false));
    const JoinableGroup group = JoinableGroup::With(runner, std::move(routines));
    const RoutineHandle joined = waiter->start(group.Join());

    // Deactivating the runner cuts its routine off before it can report its end. The waiter sits
    // on another, still active object, so it goes on waiting.
    runner->object().setActive(false);
    runSeconds(2);
    EXPECT_TRUE(joined.isRunning());
}

TEST_F(Utilities, AStoredPoseTakesItsTenNumbersInOrder) {
    const StoreTransform stored(1, 2, 3, 0.1f, 0.2f, 0.3f, 0.9f, 4, 5, 6);
    EXPECT_EQ(stored.position, Vec3(1, 2, 3));
    EXPECT_EQ(stored.localScale, Vec3(4, 5, 6));
    EXPECT_EQ(stored.rotation.w, 0.9f);
    EXPECT_EQ(stored.rotation.z, 0.3f);
    const StoreTransform empty;
    // The default rotation is all zeroes, not the identity, whose w would be 1.
    EXPECT_EQ(empty.rotation.w, 0);
    EXPECT_EQ(empty.localScale, Vec3::zero());
}

TEST_F(Utilities, SingletonsMakeThemselves) {
    // The content file names `Beacon` as a component, so the type must be registered before the
    // prefab is loaded.
    registerTypes<Beacon>();
    Content::addFile("Beacon.yaml", "{at: [1, 2, 3], components: {Beacon: {}}}");
    const Ref<Radio> radio = Radio::Instance();
    const Ref<Beacon> beacon = Beacon::Instance();
    EXPECT_EQ(beacon->object().position(), Vec3(1, 2, 3));

    // A scene change destroys `Beacon`, as its `SingletonDestroyOnLoad` base asks, while `Radio`
    // lives on as the same object.
    loadScene("- name: Empty");
    EXPECT_EQ(Radio::Instance(), radio);
    EXPECT_FALSE(beacon);
}

TEST_F(Utilities, SmallContainersHaveAnEmptyState) {
    SmartDictionary<std::string, int> counts;
    SimpleCallback callback;
    EXPECT_FALSE(callback);
    // A missing key reads as 0, so the first call stores 0 + 1.
    callback = {spawnWith<Marker>(), [&] { counts.set("calls", counts["calls"] + 1); }};
    callback();
    EXPECT_EQ(counts["calls"], 1);
}

}  // namespace
}  // namespace corvane
