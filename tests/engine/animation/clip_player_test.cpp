/*
 * Plays clips on a small unit with a head and three legs and checks where its bones end up. Clips
 * move bones relative to their rest pose, and the tests advance time either by running frames or
 * by calling the player directly, which gives exact steps. Others cover events, fading, a unit
 * that is inactive, and the errors for clips that make no sense. The last one loads the sets that
 * enemies share.
 */
#include "engine/animation/clip_player.h"

#include <fmt/format.h>

#include "engine/animation/animation_test.h"
#include "engine/data/content.h"
#include "engine/data/yaml.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClipPlayerTest : public AnimationTest {
protected:
    // The clips go into the description as they are, so they must bring their own braces. Clips
    // name bones without the prefix or the number, as with Head for Rig:Head, whose rest height is
    // 2.
    void spawnUnit(const std::string& clips) {
        unit =
            spawn("{name: Unit, EventEar: {}, ClipPlayer: {clips: " + clips +
                  "}, children: [{name: 'Rig:Head', at: [0, 2, 0]}, {name: Leg1_R}, {name: Leg1_L}, {name: Leg2_R}]}");
        player = unit->find<ClipPlayer>();
    }

    Ref<ClipPlayer> player;
};

// Key times are fractions of the length: the head covers 4 units in 2 seconds. Callers add the
// outer braces.
constexpr const char* kSlide = "slide: {length: 2, bones: {Head: {move: {0: 0, 1: [4, 0, 0], ease: linear}}}}";

TEST_F(ClipPlayerTest, MovesFromTheRestPoseWithoutRestartingAndHoldsTheEnd) {
    spawnUnit(fmt::format("{{{}}}", kSlide));
    player->play("slide");
    runSeconds(0.5f);
    EXPECT_THAT(placeOf("Rig:Head"), IsAt(1, 2, 0));

    // Playing the running clip again keeps its time. Half a second at double speed adds half the
    // clip, from x = 1 to x = 3.
    player->play("slide");
    player->setSpeed("slide", 2);
    runSeconds(0.5f);
    EXPECT_THAT(placeOf("Rig:Head"), IsAt(3, 2, 0));

    runSeconds(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_THAT(placeOf("Rig:Head"), IsAt(4, 2, 0));
    EXPECT_FALSE(player->play("missing"));
}

TEST_F(ClipPlayerTest, OneTrackDrivesMirroredAndRepeatedBonesOutOfStep) {
    spawnUnit(
        "{run: {loop: true, bones: {Leg: {move: {hold: [1, 0, 0], wave: [0, 1, 0]}, turn: [0, 90, 0], "
        "alternate: 0.5, stagger: 0.25}}}}");
    player->play("run");
    // A quarter of the cycle, where the wave is at its peak of 1. The left leg runs half a cycle
    // later, at -1, and has its sideways move and turn mirrored. The second leg lags by a quarter
    // and is at 0.
    player->advance(0.25f);
    EXPECT_THAT(placeOf("Leg1_R"), IsAt(1, 1, 0));
    EXPECT_THAT(placeOf("Leg1_L"), IsAt(-1, -1, 0));
    EXPECT_THAT(placeOf("Leg2_R"), IsAt(1, 0, 0));
    EXPECT_THAT(unit->findChild("Leg1_R")->forward(), IsAt(1, 0, 0));
    EXPECT_THAT(unit->findChild("Leg1_L")->forward(), IsAt(-1, 0, 0));
}

TEST_F(ClipPlayerTest, FadesBackToRestAndThenLeavesUndrivenChannelsToTheGame) {
    spawnUnit("{up: {loop: true, bones: {Head: {move: [0, 1, 0]}}}, still: {loop: true}}");
    player->fadeSeconds = 1;
    player->play("up");
    player->advance(0.1f);
    player->play("still");
    // A quarter of the fade leaves 0.75 of the raised position above the rest height of 2.
    player->advance(0.25f);
    EXPECT_THAT(placeOf("Rig:Head"), IsAt(0, 2.75, 0));
    player->advance(1);
    EXPECT_THAT(placeOf("Rig:Head"), IsAt(0, 2, 0));

    // Once the fade is over, no clip drives the head, so a position set by the game must last.
    unit->findChild("Rig:Head")->setLocalPosition({7, 0, 0});
    player->advance(0.1f);
    EXPECT_THAT(placeOf("Rig:Head"), IsAt(7, 0, 0));
}

TEST_F(ClipPlayerTest, RaisesEachEventOncePerLoopEvenInALongFrame) {
    spawnUnit(
        "{run: {loop: true, events: [{at: 1, call: hear, with: end}, {at: 0, call: hear, with: start}, "
        "{at: 0.5, call: hear, with: mid}]}}");
    player->play("run");
    // Events come by time, not in the order written. The step of 0 repeats nothing, and the step
    // of 1.25 goes from 1 to 2.25 and raises all that lies between, including the start of two
    // rounds.
    for (const float seconds : {0.5f, 0.f, 0.5f, 1.25f}) player->advance(seconds);
    EXPECT_THAT(unit->find<EventEar>()->heard, ElementsAre("start", "mid", "end", "start", "mid", "end", "start"));
}

TEST_F(ClipPlayerTest, EventsRiseToTheUnitWhichMayDestroyItself) {
    // The player sits on a child and the listener on the parent. The second event falls on the
    // same moment as the first, when its listener is already gone.
    unit = spawn(
        "{name: Unit, EventEar: {}, children: [{name: Model, ClipPlayer: {autoPlay: true, clips: "
        "{idle: {events: [{at: 0, call: vanish}, {at: 0, call: hear, with: late}]}}}}]}");
    runFrames(2);
    EXPECT_FALSE(unit);
}

TEST_F(ClipPlayerTest, AClipStartedInThePoolPlaysOnActivation) {
    spawnUnit(fmt::format("{{{}}}", kSlide));
    player->play("slide");
    runSeconds(1);
    unit->setActive(false);
    EXPECT_FALSE(player->isPlaying());

    // The clip is kept but its time stands still while the unit is inactive. Half a second after
    // activation the head is at 1, as if just started.
    player->play("slide");
    runSeconds(1);
    unit->setActive(true);
    runSeconds(0.5f);
    EXPECT_THAT(placeOf("Rig:Head"), IsAt(1, 2, 0));
}

TEST_F(ClipPlayerTest, SwitchesAndScalesObjects) {
    // The dot stands for the player's own object. A quarter of the way its wave of 0.5 peaks,
    // which adds to a scale of 1, and the head is hidden until the key at 0.5.
    spawnUnit("{blink: {bones: {Head: {shown: {0: false, 0.5: true}}, .: {scale: {wave: 0.5}}}}}");
    player->play("blink");
    player->advance(0.25f);
    EXPECT_FALSE(unit->findChild("Rig:Head")->isActive());
    EXPECT_THAT(unit->localScale(), IsAt(1.5, 1.5, 1.5));
    player->advance(0.3f);
    EXPECT_TRUE(unit->findChild("Rig:Head")->isActive());
}

TEST_F(ClipPlayerTest, RefusesClipsThatCannotBeMeant) {
    // For misspelt words the message must offer the right one, whether it is a field of the clip
    // or a method that events can call.
    for (const auto& [clips, complaint] : {std::pair{"{a: {length: 0}}", "length above 0"},
                                           {"{a: {bones: {B: {move: {2: 0}}}}}", "from 0 to 1"},
                                           {"{a: {bones: {B: {move: {wav: 1}}}}}", "'wave'"},
                                           {"{a: {like: b}, b: {like: a}}", "another clip"},
                                           {"{a: {events: [{at: 0, call: haer}]}}", "'hear'"}}) {
        EXPECT_THAT([&] { fromData<AssetRef<ClipSet>>(parseYaml(clips, "test")); },
                    testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

TEST_F(ClipPlayerTest, EverySharedSetHasTheClipsThatEnemiesPlay) {
    for (const std::string set : {"Skitter", "Biped", "Quadruped", "Hover"}) {
        const auto clips = Resources::load<ClipSet>("Animations/" + set);
        ASSERT_TRUE(clips) << set;
        // An enemy waits for its spawn clip to end, so that one must never loop.
        for (const auto& [name, loops] :
             {std::pair{"idle", true}, {"run", true}, {"attack", false}, {"spawn", false}, {"death", false}}) {
            // Stops the test on a missing clip, since the next line reads through the pointer.
            ASSERT_TRUE(clips->find(name)) << set << " " << name;
            EXPECT_EQ(clips->find(name)->loop, loops) << set << " " << name;
        }
    }
}

}  // namespace
}  // namespace corvane
