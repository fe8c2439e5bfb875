/*
 * Feeds finger events into the base's scene and measures how its cameras slide, zoom and pan.
 * Every test enters the scene first and lets the opening zoom settle, then moves fingers frame by
 * frame and reads either the camera's position or the rig's own zoom and slide values. Drags are
 * also counted through the rig's callback, which tells a gesture that was ignored from one that
 * merely moved nothing. Gliding and easing go on after the fingers stop, so the moment at which a
 * value is read matters.
 */
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"
#include "base_support.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

// The base's own scene: its cameras stand 54 units from the centre at a zoom of 6 and ease to 4; a full screen width of
// drag slides them 40 units, within 0.35 of a screen either way, and a drag must leave a dead zone of 12 pixels.
class BaseCamera : public BaseTest {
protected:
    // Without the standing building the scene opens as a first visit, in which pinching is not yet
    // allowed. The second of frames at the end lets the zoom settle at 4, so that later movement
    // comes from the test's own gestures.
    BaseBuildingPinchToZoomAndSlideToMove& enter(bool tutorialSeen = true) {
        if (tutorialSeen) standing({{0, BUILDING_STANDARD_A}});
        enterBase();
        rig = SceneObject::findByName("BaseCameras")->find<BaseBuildingPinchToZoomAndSlideToMove>();
        rig->OnCameraDragAction.add(rig, [this] { ++drags; });
        runSeconds(1);
        return *rig;
    }
    // The two names differ by one letter: BaseCameras carries the script, BaseCamera is the view
    // whose place is measured.
    static Vec3 cameraAt() { return SceneObject::findByName("BaseCamera")->position(); }

    // Moves the finger in equal steps with a frame after each, so the rig sees a path and not one
    // jump. A drag of 200 pixels in five steps advances 40 at a time, and the finger lifts where
    // the last step left it.
    void drag(Vec2 from, Vec2 by, int steps = 5) {
        InputFeed::fingerDown(0, from);
        runFrames();
        for (int step = 1; step <= steps; ++step) {
            InputFeed::fingerMove(0, from + by * (static_cast<float>(step) / static_cast<float>(steps)));
            runFrames();
        }
        InputFeed::fingerUp(0, from + by);
        runFrames();
    }
    // The fingers start 200 pixels apart and each covers half of the spread in four steps, so a
    // spread of 200 ends 400 apart and one of -100 ends 100 apart. They stay down afterwards,
    // which lets a test read the zoom while the pinch is held.
    void pinch(float spread) {
        const Vec2 middle = Screen::size() / 2;
        InputFeed::fingerDown(0, middle - Vec2{100, 0});
        InputFeed::fingerDown(1, middle + Vec2{100, 0});
        runFrames();
        for (int step = 1; step <= 4; ++step) {
            InputFeed::fingerMove(0, middle - Vec2{100 + spread * static_cast<float>(step) / 8, 0});
            InputFeed::fingerMove(1, middle + Vec2{100 + spread * static_cast<float>(step) / 8, 0});
            runFrames();
        }
    }
    // Both fingers go up before the next frame, so no frame sees a single finger left over from
    // the pinch.
    void liftBoth() {
        InputFeed::fingerUp(0, {});
        InputFeed::fingerUp(1, {});
        runFrames();
    }

    Ref<BaseBuildingPinchToZoomAndSlideToMove> rig;
    int drags = 0;
};

TEST_F(BaseCamera, TheSceneEasesInToTheDefaultZoom) {
    BaseBuildingPinchToZoomAndSlideToMove& camera = enter();
    EXPECT_FLOAT_EQ(camera.getCurrentZoom(), 4);
    const Vec3 forward = SceneObject::findByName("BaseCamera")->forward();
    // The camera's place is checked as well as the zoom value, because the value alone would not
    // show that the view has moved.
    EXPECT_NEAR(distance(cameraAt(), SceneObject::findByName("BaseCameras")->position() + forward * 2), 0, 0.05f);
}

TEST_F(BaseCamera, TheGroundFollowsTheFingerAndSlidesOnAfterItLifts) {
    BaseBuildingPinchToZoomAndSlideToMove& camera = enter();
    const Vec3 start = cameraAt();
    // 8 across and 6 up make a path of 10 pixels, under the 12 of the dead zone.
    drag({400, 300}, {8, 6});
    EXPECT_EQ(cameraAt(), start) << "within the dead zone";
    EXPECT_EQ(drags, 0);
    runSeconds(1);
    EXPECT_EQ(cameraAt(), start) << "and no slide after it";

    drag({400, 300}, {200, 0});
    EXPECT_GT(drags, 0);
    const Vec3 afterDrag = cameraAt();
    const Vec3 right = SceneObject::findByName("BaseCamera")->right();
    // The ground has to stay under the finger, so the cameras travel the opposite way.
    EXPECT_LT(dot(afterDrag - start, right), -4) << "a drag to the right moves the cameras to the left";
    // Sliding keeps the height; only zooming changes it.
    EXPECT_NEAR(afterDrag.y, start.y, 1e-3f);
    runSeconds(0.3f);
    const Vec3 sliding = cameraAt();
    // The finger is up by now, so any further movement in the same direction is the glide.
    EXPECT_LT(dot(sliding - afterDrag, right), 0);
    runSeconds(1);
    const Vec3 rest = cameraAt();
    runSeconds(0.5f);
    EXPECT_EQ(cameraAt(), rest) << "the slide runs out after a second";
    EXPECT_FALSE(camera.GetIsPanning());
}

TEST_F(BaseCamera, TheSlideStopsAtItsRangeAlongOneAxisOnly) {
    BaseBuildingPinchToZoomAndSlideToMove& camera = enter();
    // Four wide drags push well past the range, and the wait that follows outlasts the glide, so
    // the value read is the bound itself.
    for (int i = 0; i < 4; ++i) drag({200, 300}, {600, 0});
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(camera.getCameraSlidePosition().x, -0.35f);
    const Vec3 atBound = cameraAt();
    // This drag is slanted. Sideways the view is already at its bound and must not move, but the
    // other axis still has room, so the two are limited separately.
    drag({900, 300}, {400, 300});
    EXPECT_NEAR(camera.getCameraSlidePosition().x, -0.35f, 1e-5f);
    EXPECT_LT(camera.getCameraSlidePosition().y, 0);
    const Vec3 right = SceneObject::findByName("BaseCamera")->right();
    EXPECT_NEAR(dot(cameraAt() - atBound, right), 0, 1e-3f);
}

TEST_F(BaseCamera, TheControllerStopsTheGlide) {
    enter();
    drag({400, 300}, {200, 0});
    const Vec3 released = cameraAt();
    // Called right after the release, while the glide would still be running; the camera must stay
    // exactly where the finger left it.
    base().ClearSLideAction();
    runSeconds(0.5f);
    EXPECT_EQ(cameraAt(), released);
}

// Panning to a slot looks at it from 25 units back, and brings a view that is further out back to the default zoom.
TEST_F(BaseCamera, PanningToASlotLooksAtItAndOnlyEverZoomsIn) {
    BaseBuildingPinchToZoomAndSlideToMove& camera = enter();
    const SceneObject& view = *SceneObject::findByName("BaseCamera");
    const Vec3 slotAt = slot(4).Position;
    pinch(-100);
    liftBoth();
    runSeconds(1);
    ASSERT_GT(camera.getCurrentZoom(), 4);
    // The pan takes effect within the call: the position is compared without running a frame.
    camera.PanToSelectedSlotPosition(slotAt);
    EXPECT_NEAR(distance(view.position(), slotAt - view.forward() * 25), 0, 1e-3f);
    const Vec2 picture = view.find<Camera>()->pixelSize();
    // The slide position is rewritten to match the new place, as ten times the position divided by
    // the picture's size in pixels. Left alone, it would still describe the view before the pan.
    EXPECT_NEAR(camera.getCameraSlidePosition().x, view.position().x / picture.x * 10, 1e-4f);
    EXPECT_NEAR(camera.getCameraSlidePosition().y, view.position().y / picture.y * 10, 1e-4f);
    EXPECT_FLOAT_EQ(camera.getTargetZoom(), 4);

    // Held still, so that lifting the fingers cannot count as a pinch.
    pinch(400);
    runSeconds(1);
    const float closer = camera.getTargetZoom();
    ASSERT_LT(camera.getCurrentZoom(), 4);
    camera.PanToSelectedSlotPosition(slotAt);
    // The view is already closer than the default of 4, so the pan leaves the zoom target alone.
    EXPECT_FLOAT_EQ(camera.getTargetZoom(), closer);
}

TEST_F(BaseCamera, TwoFingersZoomOnlyOnceTheTutorialIsDone) {
    BaseBuildingPinchToZoomAndSlideToMove& before = enter(false);
    pinch(200);
    liftBoth();
    runSeconds(1);
    EXPECT_FLOAT_EQ(before.getTargetZoom(), 4);
    // The two fingers must not be taken for a drag either.
    EXPECT_EQ(drags, 0);
}

TEST_F(BaseCamera, SpreadingZoomsInAndTheLastFingerEndsThePinch) {
    BaseBuildingPinchToZoomAndSlideToMove& camera = enter();
    const Vec3 start = cameraAt();
    pinch(200);
    EXPECT_LT(camera.getTargetZoom(), 4);
    InputFeed::fingerUp(1, {});
    runFrames();
    // One finger is still down and moves far beyond the dead zone, yet it belongs to the pinch
    // until it lifts too.
    InputFeed::fingerMove(0, {100, 100});
    runFrames(3);
    EXPECT_EQ(drags, 0) << "the finger left of a pinch does not slide";
    InputFeed::fingerUp(0, {100, 100});
    runSeconds(1);
    const Vec3 forward = SceneObject::findByName("BaseCamera")->forward();
    // The pinch changes the target at once, but the camera travels there over the following
    // frames, hence the second of waiting before its place is compared.
    EXPECT_GT(dot(cameraAt() - start, forward), 5);

    pinch(-4000);
    liftBoth();
    EXPECT_FLOAT_EQ(camera.getTargetZoom(), 12) << "the furthest view";
}

TEST_F(BaseCamera, AShownPanelFreezesTheZoomUntilTheLastPanelCloses) {
    BaseBuildingPinchToZoomAndSlideToMove& camera = enter();
    pinch(300);
    liftBoth();
    BaseController& controller = base();
    // Two panels are reported as shown, so two closings are needed. A plain on-off flag would
    // release the zoom at the first one.
    controller.SetOnUiPanelIsShownAction(true);
    controller.SetOnUiPanelIsShownAction(true);
    // Read while the zoom is still easing towards the pinch's target; a zoom already at rest would
    // stay the same with or without the freeze.
    const float frozen = camera.getCurrentZoom();
    runSeconds(1);
    EXPECT_FLOAT_EQ(camera.getCurrentZoom(), frozen);
    drag({400, 300}, {300, 0});
    EXPECT_EQ(drags, 0);

    controller.SetOnUiPanelIsShownAction(false);
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera.getCurrentZoom(), frozen);
    controller.SetOnUiPanelIsShownAction(false);
    runSeconds(1);
    // The target from before the panels is kept, and the easing picks up again towards it.
    EXPECT_FLOAT_EQ(camera.getCurrentZoom(), camera.getTargetZoom());
}

TEST_F(BaseCamera, TheGaugeShowsOnlyWhileThePlayerZooms) {
    enter();
    const auto gauge = SceneObject::findByName("ZoomGauge")->find<CanvasGroup>();
    runSeconds(2.5f);
    EXPECT_EQ(gauge->alpha(), 0) << "the first seconds' easing does not show it";
    // The fingers stay down while the gauge is read, so it is seen during the zoom itself.
    pinch(300);
    runSeconds(0.5f);
    EXPECT_GT(gauge->alpha(), 0.5f);
    liftBoth();
    runSeconds(1);
    // The jump passes waiting time on the wall clock without running frames; the frames after it
    // give the gauge time to fade out fully.
    WallClock::jump(2);
    runSeconds(1.2f);
    EXPECT_EQ(gauge->alpha(), 0);
}

}  // namespace
}  // namespace corvane
