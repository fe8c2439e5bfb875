/*
 * Checks the conversions between world points, screen pixels and canvas positions against a fixed
 * camera and screen. Pixels count down from the top, while rectangles and the canvas count
 * upwards, so the expected values carry a flip of the vertical axis.
 */
#include "base/ui/ui_extensions.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_test.h"

namespace corvane {
namespace {

// A world camera at the origin looking along +z, and on a 1920 x 1080 screen a picture of 400 x 200 whose bottom left
// corner is 100 pixels in from the left and 80 up from the bottom.
class ScreenConversions : public UiTest {
protected:
    ScreenConversions() {
        spawn("{name: World, Camera: {fieldOfView: 60}}");
        show(
            "{name: Picture, rect: {anchor: bottom-left, pivot: bottom-left, at: [100, 80], size: [400, 200]}},"
            "{name: Flat, rect: {anchor: bottom-left, pivot: bottom-left, at: [700, 300], size: [0, 100]}}");
    }

    const Camera& world() const { return the<Camera>("World"); }
    // Takes a point of the camera's view, with 0 to 1 across and up and the depth third, out into
    // the world and back to a pixel on the rectangle.
    Vec2 onPicture(Vec3 viewportPoint, std::string_view rect = "Picture") const {
        return UIExtensions::WorldPositionToScreenPixels(world().viewportToWorldPoint(viewportPoint), world(), nullptr,
                                                         the<UiRect>(rect));
    }
};

TEST_F(ScreenConversions, TheWorldCamerasPictureIsStretchedOntoTheRectangleCountedFromTheTop) {
    EXPECT_EQ(onPicture({0, 0, 10}), Vec2(100, 1080 - 80));
    // The middle lies at 100 + 0.5 x 400 = 300 across and 80 + 0.5 x 200 = 180 up, which is 900
    // from the top.
    EXPECT_EQ(onPicture({0.5f, 0.5f, 10}), Vec2(300, 1080 - 180));
    // The depth differs from the other points and has no effect on the pixel.
    EXPECT_EQ(onPicture({1, 1, 30}), Vec2(500, 1080 - 280));
}

TEST_F(ScreenConversions, ARectangleWithoutWidthGivesItsOneColumn) {
    EXPECT_EQ(onPicture({0.1f, 0, 10}, "Flat").x, 700);
    // The width is 0, so x stays 700 wherever the point lies; the height still counts, 300 + 100 =
    // 400 up.
    EXPECT_EQ(onPicture({0.9f, 1, 10}, "Flat"), Vec2(700, 1080 - 400));
}

TEST_F(ScreenConversions, APixelCountedFromTheTopFindsItsPointOnTheCanvas) {
    const UiRect& canvas = the<UiRect>("Canvas");
    // The canvas has its origin in the middle, hence half of 1920 and half of 1080.
    EXPECT_EQ(UIExtensions::ScreenPixelPositionToUI({0, 0}, canvas), Vec2(-960, 540));
    EXPECT_EQ(UIExtensions::ScreenPixelPositionToUI({1920, 1080}, canvas), Vec2(960, -540));

    UiRect& badge = *spawn("{name: Badge, rect: {size: 10}}")->find<UiRect>();
    badge.object().setParent(canvas.object(), Keep::LocalPose);
    UIExtensions::MoveToScreenPixelPosition(badge, canvas, {480, 270});
    // 480 - 960 = -480 across and 540 - 270 = 270 up.
    EXPECT_EQ(badge.anchoredPosition(), Vec2(-480, 270));
}

// The ray starts on the camera's near plane, 0.3 in front of it.
TEST_F(ScreenConversions, AnObjectMovedUnderAPixelGoesThatFarAlongTheCamerasRay) {
    const Ref<SceneObject> hand = spawn("{name: Hand, at: [6, 0, 8]}");
    // A negative distance keeps the object's own distance from the camera. From (6, 0, 8) that is
    // 10, measured from the near plane: 0.3 + 10 = 10.3.
    UIExtensions::MoveToScreenPixelPosition(*hand, {960, 540}, world(), -1);
    EXPECT_EQ(hand->position(), Vec3(0, 0, 10.3f));

    UIExtensions::MoveToScreenPixelPosition(*hand, {960, 0}, world(), 4);
    // The camera is at the origin, so this point, normalized, is also the direction of the ray
    // through the pixel.
    const Vec3 topOfNearPlane = world().viewportToWorldPoint({0.5f, 1, 0.3f});
    EXPECT_EQ(hand->position(), topOfNearPlane + topOfNearPlane.normalized() * 4);
}

}  // namespace
}  // namespace corvane
