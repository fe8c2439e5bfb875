/*
 * Spawns small trees of scene objects from text and checks how poses pass down to children, what
 * reparenting does to them, when a move is reported, how lookups walk the tree and how siblings
 * are reordered. The shared fixture registers the local component types so that the spawned text
 * can name them.
 */
#include "engine/scene/describe.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

struct Resettable {
    virtual ~Resettable() = default;
    int resets = 0;
};
struct Unit : Component {};
// Reaches Component through Unit alone; lookups by Unit and by the plain interface Resettable can
// both end at a Tank.
struct Tank : Resettable, Unit {};

class MoveCounter : public Component {
public:
    int moves = 0;

private:
    void onMoved() override { ++moves; }
};

class SceneObjects : public EngineTest {
protected:
    SceneObjects() { registerTypes<Tank, Unit>(); }

    static void expectNear(Vec3 actual, Vec3 expected) {
        EXPECT_LT(distance(actual, expected), 1e-4f) << toData(actual).toDisplayText();
    }
};

TEST_F(SceneObjects, ChildrenFollowTheirParentsPoseAndReparentingKeepsWhatWasAsked) {
    // The child's offset of 1 along z is doubled by the scale and turned onto x by the 90 degrees,
    // so 10 + 2 gives 12.
    const auto parent = spawn("{at: [10, 0, 0], turn: 90, scale: 2, children: [{name: Child, at: [0, 0, 1]}]}");
    SceneObject& child = parent->child(0);
    expectNear(child.position(), {12, 0, 0});
    expectNear(child.forward(), {1, 0, 0});
    expectNear(child.toLocal({14, 2, 0}), {0, 1, 1});

    parent->moveBy({0, 5, 0});
    child.setParent({});
    expectNear(child.localPosition(), {12, 5, 0});
    expectNear(child.localScale(), {2, 2, 2});
    expectNear(child.forward(), {1, 0, 0});

    // The world pose (12, 5, 0) is now taken as local: doubled to (24, 10, 0), turned to (0, 10,
    // -24) and added to (10, 5, 0).
    child.setParent(parent, Keep::LocalPose);
    expectNear(child.position(), {10, 15, -24});
    EXPECT_THROW(parent->setParent(child), std::logic_error);
}

TEST_F(SceneObjects, AMoveIsReportedOnceUntilThePoseIsReadAgain) {
    const auto parent = spawn("{children: [{name: Child}]}");
    const auto counter = parent->child(0).add<MoveCounter>();
    for (int expected : {1, 2}) {
        // Reading the matrix arms the next report; the move and the turn after it then count as
        // one.
        counter->object().worldMatrix();
        parent->moveBy({1, 0, 0});
        parent->turnBy({0, 10, 0});
        EXPECT_EQ(counter->moves, expected);
    }
}

TEST_F(SceneObjects, LookUpsGoByBaseOrInterfaceDepthFirstAndSkipWhatIsInactive) {
    const auto root = spawn(R"({name: Root, children: [
        {name: Off, active: false, Tank: {}},
        {name: First, children: [{name: Deep, Tank: {}}]},
        {name: Second, Unit: {}}]})");
    const auto deep = root->findChild("**/Deep");

    // Off comes first but is inactive, and the walk goes down into First before it reaches Second,
    // so Deep wins.
    EXPECT_EQ(root->findInChildren<Unit>(), deep->find<Unit>());
    EXPECT_EQ(root->findInChildren<Unit>(Search::InactiveToo)->object().name(), "Off");
    EXPECT_EQ(root->findAllInChildren<Unit>().size(), 2u);
    EXPECT_EQ(findEvery<Unit>().size(), 2u);

    findAny<Resettable>()->resets = 3;
    EXPECT_EQ(deep->find<Tank>()->resets, 3);

    EXPECT_EQ(SceneObject::findByName("First/Deep"), deep);
    EXPECT_FALSE(SceneObject::findByName("Second/Deep") || SceneObject::findByName("Off"));
    deep->setTag("Enemy");
    deep->setName("Renamed");
    EXPECT_EQ(SceneObject::findByTag("Enemy"), SceneObject::findByName("Renamed"));
    root->setActive(false);
    EXPECT_FALSE(SceneObject::findByTag("Enemy") || findAny<Unit>());
}

TEST_F(SceneObjects, SiblingsKeepAnOrderThatCanBeChanged) {
    const auto root = spawn("{children: [{name: A}, {name: B}, {name: C}]}");
    root->child(0).makeLastSibling();
    // The order is B, C, A by now; -5 is held at index 0, which puts C in front.
    root->child(1).setSiblingIndex(-5);
    EXPECT_THAT(root->descendantPaths(), ElementsAre("C", "B", "A"));
}

}  // namespace
}  // namespace corvane
