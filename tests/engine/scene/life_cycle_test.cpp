/*
 * Pins down the order in which components are created, enabled, started, updated and destroyed,
 * and what happens when hooks interfere with it. The tests hang reactions on Probe's hooks, run
 * frames and compare the journal, which journal() empties as it returns it. Others cover
 * references to destroyed objects, the loading and unloading of scenes, the steps of a frame and
 * the moment when a type counts as made or started.
 */
#include "engine/core/lists.h"
#include "engine/data/asset.h"
#include "engine/data/content.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LifeCycle : public ProbeTest {
protected:
    /// A with the child B, both started.
    Ref<SceneObject> startedPair() {
        const Ref<SceneObject> a = spawn("{name: A, Probe: {}, children: [{name: B, Probe: {}}]}");
        runFrames();
        // Drops the entries made so far, so that the test's next journal() holds only what the
        // test itself caused.
        journal();
        return a;
    }
};

TEST_F(LifeCycle, ASceneCreatesEverythingThenAnnouncesItselfThenStartsInFileOrder) {
    Scenes::loaded().add([](const std::string& name) { Probe::journal.push_back("loaded:" + name); });
    // C comes last in the file, yet must be found in A's creation: all objects exist before the
    // first hook runs. The disabled B is created but neither enabled nor started, and the inactive
    // Off gets no hook at all.
    Probe::reactions["A.create"] = [](Probe&) { EXPECT_TRUE(SceneObject::findByName("C")); };
    loadScene(R"(
        - {name: A, Probe: {}, children: [{name: B, Probe: {enabled: false}}]}
        - {name: Off, active: false, Probe: {}}
        - {name: C, Probe: {}})");
    runFrames();
    EXPECT_EQ(journal(), "A.create A.enable B.create C.create C.enable loaded:Test A.start C.start A.update C.update");
}

TEST_F(LifeCycle, APooledObjectStartsOnceAndNotWhenOnlyBlinked) {
    const Ref<SceneObject> a = spawn("{name: A, active: false, Probe: {}}");
    a->setActive(true);
    a->setActive(true);
    a->setActive(false);
    runFrames();
    EXPECT_EQ(journal(), "A.create A.enable A.disable");

    for (const char* expected : {"A.enable A.start A.update A.disable", "A.enable A.update A.disable"}) {
        // Start appears in the first round only. The probe is switched off before its object,
        // which must not bring a second disable, and on again while the object is inactive, which
        // must not bring an enable until the next round activates it.
        a->setActive(true);
        runFrames();
        a->find<Probe>()->setEnabled(false);
        a->setActive(false);
        a->find<Probe>()->setEnabled(true);
        EXPECT_EQ(journal(), expected);
    }
}

TEST_F(LifeCycle, DestroyIsDeferredAndReferencesThenReadAsNone) {
    const Ref<SceneObject> a = startedPair();
    const Ref<Probe> b = a->child(0).find<Probe>();
    // Even while A's own hook runs, its child's probe can still be reached: B is destroyed after
    // A.
    Probe::reactions["A.destroy"] = [&](Probe&) { EXPECT_TRUE(b); };

    destroy(a);
    EXPECT_EQ(SceneObject::findByName("A"), a);
    runFrames();
    EXPECT_EQ(journal(), "A.update B.update A.disable B.disable A.destroy B.destroy");

    // New objects may move into the freed places. The old references must still read as none and
    // not turn into references to the newcomers.
    SceneObject::create("TakesTheFreedSlots")->add<Probe>();
    EXPECT_FALSE(a || b || SceneObject::findByName("B"));
    EXPECT_THAT([&] { b->isEnabled(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("reference to Probe")));
}

TEST_F(LifeCycle, ADuplicateThatDestroysItselfAtCreationNeverStarts) {
    // Creation is completed first, so the object still gets its enable with the matching disable,
    // but no start.
    Probe::reactions["A.create"] = [](Probe& probe) { destroy(probe.object()); };
    spawn("{name: A, Probe: {}}");
    runFrames();
    EXPECT_EQ(journal(), "A.create A.enable A.disable A.destroy");
}

TEST_F(LifeCycle, ADelayedDestroyFollowsGameTimeAndCanTakeOneComponent) {
    const Ref<SceneObject> a = startedPair();
    destroy(a->find<Probe>(), 0.5f);
    Time::setScale(0.5f);
    // At half speed, 0.5 seconds of game time take 1 real second, which is 30 frames of 1/30.
    // After 29 the probe must still be there.
    runFrames(29);
    EXPECT_TRUE(a->find<Probe>());
    runFrames(1);
    EXPECT_FALSE(a->find<Probe>());
    EXPECT_TRUE(a->child(0).find<Probe>());
}

TEST_F(LifeCycle, AnyHookMayDestroyAnythingAndEveryEnableStillGetsItsDisable) {
    const std::map<std::string, std::function<void(Probe&)>> attacks = {
        {"root", [](Probe& probe) { destroyNow(probe.object().root()); }},
        {"own object", [](Probe& probe) { destroyNow(probe.object()); }},
        {"itself", [](Probe& probe) { destroyNow(probe); }},
        {"last child", [](Probe& probe) { destroyNow(probe.object().root().findChild("C")); }},
        {"scene", [](Probe&) { Scenes::load("Empty"); }},
    };
    for (const auto& [victim, attack] : attacks) {
        // Every pairing of victim and hook runs on a fresh scene, with the attack always coming
        // from B, the middle one in file order. Whatever is torn down, and when, each probe must
        // see as many disables as enables and as many destroys as creates.
        for (const std::string hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
            SCOPED_TRACE(victim + " in " + hook);
            Probe::reactions = {{"B." + hook, attack}};
            loadScene("- {name: A, Probe: {}, children: [{name: B, Probe: {}}, {name: C, Probe: {}}]}");
            runFrames(2);
            destroy(SceneObject::findByName("A"));
            runFrames();

            const auto count = [](const std::string& entry) { return std::ranges::count(Probe::journal, entry); };
            for (const std::string name : {"A", "B", "C"}) {
                EXPECT_EQ(count(name + ".enable"), count(name + ".disable")) << name;
                EXPECT_EQ(count(name + ".create"), count(name + ".destroy")) << name;
            }
            EXPECT_FALSE(findAny<Probe>());
            journal();
        }
    }
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    startedPair();
    spawn("{name: C, Probe: {}}");
    // Probe writes its entry before it runs the reaction, so B.update is in the journal although
    // the update then throws.
    Probe::reactions["B.update"] = [](Probe&) { throw std::runtime_error("boom"); };
    runFrames();
    EXPECT_THAT(journal(), testing::EndsWith("B.update C.update"));
    EXPECT_THAT(takeErrors(), ElementsAre("boom (in A/B:Probe)"));
}

TEST_F(LifeCycle, ScenesAddReplaceAndLeaveSurvivorsAlone) {
    std::vector<std::string> changes;
    Scenes::activeChanged().add(Callback<const std::string&, const std::string&>::unowned(
        [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); }));
    Content::addFile("Scenes/Other.yaml", "objects: [{name: InOther}]");
    loadScene(" [{name: Survivor}, {name: InTest}]");
    SceneObject::findByName("Survivor")->keepAcrossScenes();

    const SceneWork loading = Scenes::loadInBackground("Other", LoadMode::Add);
    EXPECT_FALSE(loading.isDone());
    runFrames();
    EXPECT_TRUE(loading.isDone());
    // Adding Other did not make it the active scene, so this object still belongs to Test and goes
    // when Test is unloaded.
    const Ref<SceneObject> madeInTest = SceneObject::create("Made");
    Scenes::unload("Test");
    EXPECT_FALSE(madeInTest || SceneObject::findByName("InTest"));

    // A load that fails returns false, logs the nearest name and leaves the present scenes as they
    // are.
    EXPECT_FALSE(Scenes::load("Othr"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("did you mean 'Scenes/Other'")));
    EXPECT_TRUE(SceneObject::findByName("InOther"));

    Scenes::load("Empty");
    EXPECT_THAT(Scenes::topLevelObjects(), ElementsAre(SceneObject::findByName("Survivor")));
    EXPECT_THAT(changes, ElementsAre(">Test", "Test>Other", "Other>Empty"));
}

class EveryStep : public Component {
    void note(const char* step) { Probe::journal.emplace_back(step); }
    Routine endFrames() {
        co_await endOfFrame();
        note("end");
    }
    Routine nextUpdate() {
        co_await nextFrame();
        note("routine");
    }
    void onCreate() override {
        start(endFrames());
        start(nextUpdate());
    }
    void onStart() override { note("start"); }
    // Inside this step the delta must be the fixed physics step, not the length of the frame.
    void onPhysicsStep() override { note(Time::delta() == Time::kPhysicsStep ? "physics" : "wrong-delta"); }
    void onUpdate() override { note("update"); }
    void onAnimationStep() override { note("animation"); }
    void onLateUpdate() override { note("late"); }
    void onLastUpdate() override { note("last"); }
    void onAppQuit() override { note("quit"); }
};

TEST_F(LifeCycle, AFrameRunsItsStepsInOrderAndQuittingSavesAfterTheScenesAreGone) {
    spawnWith<EveryStep>()->object().keepAcrossScenes();
    runFrames();
    // A frame of 1/30 second holds two physics steps. A routine waiting for the next frame goes on
    // after the updates, one waiting for the end of the frame after the last update.
    EXPECT_EQ(journal(), "start physics physics update routine animation late last end");

    // With time standing still the physics steps drop out, while the other steps go on and the
    // clock stays at the first frame's 1/30. Both routines have ended, so they add nothing more.
    Time::setScale(0);
    spawn("{name: A, Probe: {}}");
    runFrames();
    EXPECT_EQ(journal(), "A.create A.enable A.start update A.update animation late last");
    EXPECT_FLOAT_EQ(Time::now(), 1 / 30.0f);

    // The last update runs once more after the scenes' objects are gone, so it sees what they did
    // while being destroyed. The component itself is there to take part because its object is kept
    // across scenes.
    stopEngine();
    EXPECT_EQ(journal(), "quit A.disable A.destroy last");
}

TEST(Steps, AreJoinedOnlyByComponentsThatOverrideThem) {
    struct Idle : Component {};
    struct InheritsUpdate : Probe {};
    EXPECT_EQ(typeInfo<Idle>().steps, 0u);
    // The inherited update counts as well. Probe's other hooks, such as start and enable, are not
    // steps and set no bit.
    EXPECT_EQ(typeInfo<InheritsUpdate>().steps, Hooks::bit(Step::Update));
}

class Shelf : public Component {
public:
    static void describe(Type<Shelf>&) {}
};

class TallShelf : public Shelf {};

TEST_F(LifeCycle, ATypeIsMadeWithItsFirstComponentAndStartsWithItsFirstStartAndSoDoItsBases) {
    const auto has = [](const std::vector<const TypeInfo*>& types, const TypeInfo& type) {
        return contains(types, &type);
    };
    const Ref<SceneObject> a = spawn("{name: A, active: false, Probe: {}}");
    runFrames();
    // An inactive object is enough to make a type, though none of its hooks has run; the type
    // starts only when a component of it starts.
    EXPECT_TRUE(has(world().madeTypes(), typeInfo<Probe>()));
    EXPECT_FALSE(has(Types::started(), typeInfo<Probe>()));
    a->setActive(true);
    runFrames();
    EXPECT_TRUE(has(Types::started(), typeInfo<Probe>()));

    spawnWith<TallShelf>();
    EXPECT_TRUE(has(world().madeTypes(), typeInfo<Shelf>()));
    EXPECT_FALSE(has(Types::started(), typeInfo<Shelf>()));
    runFrames();
    EXPECT_TRUE(has(Types::started(), typeInfo<Shelf>()));

    EXPECT_FALSE(has(Types::started(), typeInfo<TextAsset>()));
    // An asset has no frame to wait for: its type starts as soon as the first one is made.
    makeAsset<TextAsset>();
    EXPECT_TRUE(has(Types::started(), typeInfo<TextAsset>()));
}

}  // namespace
}  // namespace corvane
