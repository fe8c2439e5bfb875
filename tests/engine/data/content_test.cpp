/*
 * Loads small YAML files added in memory and checks the objects, components and assets built from
 * them. The types declared first give the loader plain fields, references, bound calls and a base
 * at an offset to fill in; `ContentFiles` registers them for each test. Later tests cover
 * inheritance and overrides, copying, shared assets and unloading. The last two cover the messages
 * for faulty files and a check of a real folder on disk.
 */
#include "engine/data/content.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/content_check.h"
#include "engine/scene/describe.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

CORVANE_ENUM(Metal, TIN, GOLD = 4);

struct Loot : Asset {
    static void describe(Type<Loot>& type) { DESCRIBE_FIELDS(type, coins, upgrade); }
    void onLoad() override {
        // The loader reports this exception as an error with the file and line of the asset, as
        // the table of mistakes below expects.
        if (coins < 0) throw std::invalid_argument("coins cannot be negative");
        ++loads;
    }
    int coins = 0;
    int loads = 0;
    AssetRef<Loot> upgrade;
};

struct RareLoot : Loot {};

struct Slot {
    static void describe(Type<Slot>& type) { DESCRIBE_FIELDS(type, metal, holder); }
    Metal metal = Metal::TIN;
    Ref<SceneObject> holder;
};

// A component with one field for each kind of value under test. `_weight` is written `weight` in
// content, and `total` is run-time state, which content may not set and a copy does not inherit.
// `weightAtCreation` shows whether fields were filled in before `onCreate` ran.
struct Crate : Component {
    static void describe(Type<Crate>& type) {
        DESCRIBE_FIELDS(type, _weight, tint, growth, slots, partner, loot, opened);
        DESCRIBE_STATE(type, total);
        DESCRIBE_METHODS(type, fill, fillLater);
    }
    void onCreate() override { weightAtCreation = _weight; }
    // Each call appends a digit, so `total` records the order of calls: 1, 2, 3 gives 123.
    void fill(int amount) { total = total * 10 + amount; }
    Routine fillLater() {
        co_await nextFrame();
        fill(9);
    }

    float _weight = 1;
    Color tint;
    Curve growth;
    std::vector<Slot> slots;
    Ref<Crate> partner;
    AssetRef<Loot> loot;
    BoundEvent<int> opened;
    int total = 0;
    float weightAtCreation = 0;
};

struct Lock {
    virtual ~Lock() = default;
    int pins = 0;
};

/// Its base does not lie at its start.
struct Safe : Lock, Crate {
    static void describe(Type<Safe>& type) {
        // `Crate` lies behind `Lock` in memory, so a pointer to `Safe` has to be adjusted to reach
        // it. Naming the base also lets content set Crate's fields on a Safe.
        type.base<Crate>();
        DESCRIBE_FIELDS(type, pins);
    }
};

class ContentFiles : public EngineTest {
protected:
    ContentFiles() { registerTypes<Crate, Safe, Loot, RareLoot>(); }
};

TEST_F(ContentFiles, ATemplateBuildsOnAnotherAndOuterOverridesWin) {
    Content::addFile("T/Base.yaml", R"(
        scale: 2
        Crate: {weight: 3, tint: "#FF0000*0.5/0.5", growth: {0: 1, 10: 3}}
        children: [{name: Lid, Crate: {weight: 4}, children: [{name: Knob}]}, {name: Spare}])");
    Content::addFile("T/Derived.yaml", R"(
        from: T/Base
        Crate: {as: Safe, pins: 5, weight: 6}
        children: [{from: T/Base, name: Inner, override: {Lid: {Crate: {weight: 7}}}}]
        override: {Spare: remove, Inner/Lid: {Crate: {weight: 8}}, "**/Knob": {active: false}, Lid: {Crate: remove}})");

    // Overrides apply from the inside out: the weight of `Inner/Lid` goes from 4 in the base to 7
    // in the child entry and 8 in the outer override. `Spare` is removed at the top level, but the
    // one under `Inner` stays.
    const auto copy = instantiate(loadTemplate("T/Derived"));
    EXPECT_EQ(copy->name(), "Derived(Clone)");
    EXPECT_EQ(copy->localScale(), Vec3(2, 2, 2));
    EXPECT_THAT(copy->descendantPaths(),
                ElementsAre("Lid", "Lid/Knob", "Inner", "Inner/Lid", "Inner/Lid/Knob", "Inner/Spare"));
    const auto safe = copy->find<Safe>();
    EXPECT_EQ(safe->pins, 5);
    EXPECT_EQ(safe->weightAtCreation, 6);
    EXPECT_EQ(safe->tint, Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(safe->growth.evaluate(5), 2);
    EXPECT_EQ(copy->findChild("Inner/Lid")->find<Crate>()->_weight, 8);
    EXPECT_FALSE(copy->findChild("Lid")->find<Crate>() || SceneObject::findByName("Knob"));
}

TEST_F(ContentFiles, ASwappedComponentIsOverriddenByEitherName) {
    Content::addFile("T/Base.yaml", "Crate: {as: Safe, pins: 5, weight: 6}");
    Content::addFile("T/Derived.yaml", "{from: T/Base, Safe: {pins: 7, weight: 8}}");
    // The component keeps answering to `Crate` after becoming a `Safe`, so both names must change
    // the same one. Adding a second component instead would break the count of 1 below.
    const auto room = spawn("{name: Room, children: [{from: T/Derived}], override: {Derived: {Crate: {weight: 9}}}}");

    const auto safes = room->findAllInChildren<Safe>();
    ASSERT_EQ(safes.size(), 1u);
    EXPECT_EQ(safes[0]->pins, 7);
    EXPECT_EQ(safes[0]->_weight, 9);
    EXPECT_FALSE(spawn("{from: T/Base, Safe: remove}")->find<Crate>());
}

TEST_F(ContentFiles, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    Content::addFile("T/Gem.yaml", "Crate: {partner: T/Box}");
    Content::addFile("T/Box.yaml", R"(
        Crate: {partner: ./Lid, slots: [{metal: GOLD, holder: ./Lid}, {holder: T/Gem}]}
        children: [{name: Lid, Crate: {partner: ..}}])");
    const auto first = instantiate(loadTemplate("T/Box")->find<Crate>());
    first->total = 5;

    // The first is a copy of the template, the second a copy of that copy. References inside the
    // copied tree must point into the new tree, while `T/Gem` lies outside and stays the template
    // itself. The second total is 0 because state is not copied.
    for (const Ref<Crate>& box : {first, instantiate(first, first->object())}) {
        EXPECT_EQ(box->partner->partner, box);
        EXPECT_EQ(box->slots[0].holder, box->object().findChild("Lid"));
        EXPECT_EQ(box->slots[0].metal, Metal::GOLD);
        EXPECT_EQ(box->slots[1].holder, loadTemplate("T/Gem"));
        EXPECT_EQ(box->total, box == first ? 5 : 0);
    }
    // The default weight is 1, so 0 here shows that `onCreate` does not run on a template.
    EXPECT_EQ(loadTemplate("T/Box")->find<Crate>()->weightAtCreation, 0);
}

TEST_F(ContentFiles, BoundCallsRunFirstOnTheCopyAndSurviveClearing) {
    Content::addFile("T/Box.yaml", R"(
        Safe:
          opened:
            - {call: Crate.fill, with: 1}
            - {call: Safe.fill}
            - {call: Crate.fillLater}
            - {target: ./Lid, call: setActive, with: false}
            - {call: Safe.setEnabled, with: false}
        children: [{name: Lid}])");
    const auto box = instantiate(loadTemplate("T/Box"))->find<Crate>();
    box->opened.add(box, [box] { box->fill(3); });
    box->opened(2);
    box->opened.clear();
    box->opened(4);
    runFrames();
    // The first call adds 1 (fixed), 2 (the event's argument, as no `with` is given) and 3 from
    // the listener. After clearing, the second adds 1 and 4. The two waiting routines each add 9 a
    // frame later, even though the component has been disabled by then.
    EXPECT_EQ(box->total, 1231499);
    EXPECT_EQ(box->opened.boundCount(), 5);
    EXPECT_FALSE(box->isEnabled() || box->object().child(0).isActive());
}

TEST_F(ContentFiles, AssetsAreSharedPerPathPolymorphicAndCloneable) {
    Content::addFile("L.yaml", R"(
        type: Loot
        coins: 1
        entries:
          Small: {upgrade: L/Big}
          Big: {type: RareLoot, coins: 50, upgrade: L/Small})");
    // Small and Big refer to each other, so loading has to cope with a cycle. Small takes its
    // coins of 1 from the top of the file.
    const auto small = Resources::load<Loot>("L/Small");
    EXPECT_EQ(small->upgrade->upgrade, small);
    EXPECT_THAT(Resources::loadAll<RareLoot>("L"), ElementsAre(small->upgrade.as<RareLoot>()));
    // A missing name, a wrong asset type and an asset asked for as a template each give an empty
    // reference.
    EXPECT_FALSE(Resources::load<Loot>("L/Missing") || Resources::load<RareLoot>("L/Small") || loadTemplate("L/Small"));

    const auto clone = cloneAsset(small->upgrade);
    clone->coins += 1;
    EXPECT_TRUE(clone.as<RareLoot>());
    EXPECT_EQ(clone->name(), "Big(Clone)");
    EXPECT_EQ(std::tuple(clone->coins, small->upgrade->coins, small->coins, small->loads), std::tuple(51, 50, 1, 1));

    // An asset written in place starts from L/Big, keeps its type RareLoot and changes just the
    // coins.
    const auto inPlace = spawn("Crate: {loot: {from: L/Big, coins: 9}}")->find<Crate>()->loot;
    EXPECT_TRUE(inPlace.as<RareLoot>() && inPlace->coins == 9);
}

TEST_F(ContentFiles, OnlyUnreferencedAssetsAreUnloaded) {
    Content::addFile("L.yaml", "{type: Loot, entries: {Kept: {}, Dropped: {}}}");
    const auto kept = Resources::load<Loot>("L/Kept");
    // The changed asset has no reference left after this line. Coming back with 0 coins proves
    // that it was read again, not kept.
    Resources::load<Loot>("L/Dropped")->coins = 5;
    Resources::unloadUnused();
    EXPECT_EQ(Resources::load<Loot>("L/Kept"), kept);
    EXPECT_EQ(Resources::load<Loot>("L/Dropped")->coins, 0);
}

TEST_F(ContentFiles, EveryMistakeNamesItsFileItsLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"Crat: {}", "T/Bad.yaml:2: unknown component 'Crat'; did you mean 'Crate'?"},
        {"Crate:\n  wieght: 2", "T/Bad.yaml:3: unknown Crate field 'wieght'; did you mean 'weight'?"},
        {"Crate: {weight: heavy}", "T/Bad.yaml:2: expected a number, found 'heavy'"},
        {"Crate: {total: 2}", "T/Bad.yaml:2: 'total' is run-time state"},
        {"Crate: {slots: [{metal: GULD}]}", "T/Bad.yaml:2: unknown Metal 'GULD'; did you mean 'GOLD'?"},
        {"Crate: {partner: ./Lod}\nchildren: [{name: Lid}]",
         "T/Bad.yaml:2: unknown object './Lod'; did you mean './Lid'?"},
        {"Crate: {partner: ./Lid}\nchildren: [{name: Lid}]", "T/Bad.yaml:2: './Lid' has no Crate"},
        {"Crate: {partner: ../Good}", "T/Bad.yaml:2: unknown object '../Good'"},
        {"Crate: {loot: T/Good}", "T/Bad.yaml:2: expected the path of a Loot"},
        {"Crate: {loot: {coins: -1}}", "T/Bad.yaml:2: coins cannot be negative"},
        {"Crate: {opened: [{call: Crate.fil}]}", "did you mean 'Crate.fill'?"},
        {"Crate: {tint: #FF0000\n}", "T/Bad.yaml:2: expected a colour (one that starts with # needs quotes)"},
        {"Crate: {weight: $hevy}", "T/Bad.yaml:2: unknown theme value 'hevy'"},
        {"at: [1, 2]", "T/Bad.yaml:2: expected a list of 3 numbers"},
        {"childs: []", "T/Bad.yaml:2: unknown object key 'childs'; did you mean 'children'?"},
        {"children: [{at: 1}]", "T/Bad.yaml:2: an object needs a 'name'"},
        {"override: {Lid: {at: 1}}", "T/Bad.yaml:2: unknown object 'Lid'"},
        {"layer: Enmy", "T/Bad.yaml:2: unknown layer 'Enmy'"},
        {"from: T/God", "T/Bad.yaml:2: unknown resource 'T/God'; did you mean 'T/Good'?"},
        {"from: T/Bad", "T/Bad.yaml:2: cycle: T/Bad -> T/Bad"},
        {"children: [{from: T/Bad}]", "T/Bad.yaml:2: cycle: T/Bad -> T/Bad"},
        {"from: ../CMakeLists", "T/Bad.yaml:2: '../CMakeLists' is not a path inside the content folder"},
        {"from: /etc/passwd", "is not a path inside the content folder"},
        {"at: 1\nat: 2", "T/Bad.yaml:3: 'at' is given twice"},
        {"at: [1, 2\nscale: 3", "T/Bad.yaml:3: "},
        {"at: &a [*a]", "T/Bad.yaml:2: a value cannot contain itself"},
        {"a: &a [x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
         "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b]\nd: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c]\n"
         "e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d]\nf: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e]\n"
         "g: &g [*f, *f, *f, *f, *f, *f, *f, *f, *f]\nh: &h [*g, *g, *g, *g, *g, *g, *g, *g, *g]\n"
         "i: [*h, *h, *h, *h, *h, *h, *h, *h, *h]",
         "T/Bad.yaml:7: the file grows beyond 1048576 values and characters here, counting each alias in full"},
        {"at: " + std::string(5000, '['), "T/Bad.yaml:2: "},
    };
    for (const auto& [text, message] : cases) {
        // Restarting drops the resources of the case before, so the new text of T/Bad is really
        // read.
        restartEngine();
        Content::addFile("T/Good.yaml", "Crate: {}");
        Content::addFile("T/Bad.yaml", "name: Bad\n" + text);
        loadTemplate("T/Good");
        EXPECT_FALSE(loadTemplate("T/Bad")) << text;
        // Exactly one error is expected: a mistake must not set off further messages, and loading
        // T/Good must give none.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(ContentFiles, TheCheckCoversEveryFileAndNoLinkLeadsOutOfTheFolder) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("corvane-content-" + std::to_string(getpid()));
    fs::create_directories(folder / "content/Scenes");
    std::ofstream(folder / "secret.txt") << "secret";
    // The link sits inside the content folder but leads out of it, so reading it must fail and the
    // check must report it.
    fs::create_symlink(folder / "secret.txt", folder / "content/Link.txt");
    std::ofstream(folder / "content/Scenes/One.yaml") << "objects: [{name: A, Crate: {weight: x}}]";
    // `./Lid` does not exist, yet no error is expected for this file: an abstract template may
    // leave a reference for those that build on it.
    std::ofstream(folder / "content/Base.yaml") << "{abstract: true, Crate: {partner: ./Lid}}";
    options.contentFolders = {folder / "content"};
    // The new content folder takes effect with the restart, so the option has to be set first.
    restartEngine();

    EXPECT_EQ(Content::readText("Link"), std::nullopt);
    const ContentReport report = checkContent();
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("Link"), HasSubstr("Scenes/One.yaml:1: expected a number")));
    EXPECT_THAT(report.unusedTypes,
                testing::AllOf(testing::Contains("Safe"), testing::Not(testing::Contains("Crate"))));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace corvane
