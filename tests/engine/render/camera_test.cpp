/*
 * Checks what cameras see and where it ends up: coordinate conversions, drawing order, render
 * textures, post effects, resolution, captures and the missing display. Scenes are set up in world
 * units, drawn with draw() and read back from picture or through at(). The default picture is 200
 * x 100 pixels.
 */
#include "engine/render/picture_test.h"
#include "engine/scene/templates.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using Cameras = PictureTest;

TEST_F(Cameras, ConversionsAgreeWithEachOtherAndWithThePicture) {
    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->object().setPosition({0, 10, 0});

    // At distance 10 a view of 90 degrees is 10 units high to each side, so 50 pixels make 10
    // units. The point lands at 100 + 50 and 50 + 25, with its distance as z.
    const Vec3 screen = camera->worldToScreenPoint({10, 0, 5});
    EXPECT_LT(distance(screen, Vec3{150, 75, 10}), 1e-3f);
    EXPECT_LT(distance(camera->screenToWorldPoint(screen), Vec3{10, 0, 5}), 1e-3f);
    const Ray ray = camera->screenPointToRay({150, 75});
    EXPECT_LT(distance(ray.at(*ray.hitPlane({}, Vec3::up())), Vec3{10, 0, 5}), 1e-3f);
    EXPECT_LT(camera->worldToViewportPoint({0, 20, 0}).z, 0);

    addBox({10, 0, 5}, {1, 0.1f, 1}, paint(0xFFFFFF));
    draw();
    // Screen points count y from the bottom and picture rows from the top, so y = 75 is read in
    // row 25.
    EXPECT_THAT(picture.at(150, 25), IsColor(0xFFFFFF));
}

TEST_F(Cameras, LaterCamerasDrawTheirOwnLayersOverEarlierOnes) {
    addBox({0, 5, 0}, {4, 1, 4}, paint(0xFF0000));
    addBox({1, 0, 0}, {1, 1, 1}, paint(0x00FF00))->object().setLayer(5);
    const Ref<Camera> second = instantiate(camera->object())->find<Camera>();
    second->cullingMask = LayerMask::layer(5);
    // Clearing the depth but not the colour lets the green box cover the red one, although red is
    // nearer to the camera.
    second->clear = CameraClear::Depth;
    camera->depth = -1;
    draw();
    EXPECT_THAT(at(1, 0), IsColor(0x00FF00));
    EXPECT_THAT(at(-1, 0), IsColor(0xFF0000));

    camera->depth = 1;
    draw();
    EXPECT_THAT(at(1, 0), IsColor(0xFF0000));
}

TEST_F(Cameras, ADisabledCameraDrawsIntoItsTextureOnDemandAndThePictureStays) {
    const Ref<MeshRenderer> model = addBox({-2.5f, 0, 2.5f}, {5, 1, 5}, paint(0xFF0000));
    camera->setEnabled(false);
    camera->backgroundColor = Color::clear();
    const AssetRef<RenderTexture> icon = camera->targetTexture = RenderTexture::create(32, 32);
    camera->render();
    // From here on the red square exists only in the texture, so red in the last picture must come
    // from there.
    destroyNow(model->object());
    EXPECT_EQ(icon->readPixels().at(8, 8), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(icon->readPixels().at(8, 24), Pixel{});

    // Without this reset the camera would go on drawing into the icon it is about to show.
    camera->targetTexture = {};
    camera->backgroundColor = Color::blue();
    camera->setEnabled(true);
    addBox({}, {8, 1, 8}, paint(0xFFFFFF, Blend::Alpha))->material()->texture = icon;
    draw();
    EXPECT_THAT(at(-2, 2), IsColor(0xFF0000));
    EXPECT_THAT(at(-2, -2), IsColor(0x0000FF));
}

TEST_F(Cameras, TheVignetteTintsTheEdgesOnly) {
    camera->postEffect = Material::create(Shader::Vignette, Blend::Alpha);
    camera->postEffect->setColor("_ColorItensity", Color::red());
    draw();
    EXPECT_THAT(picture.at(0, 0), IsColor(0xFF0000));
    EXPECT_THAT(at(0, 0), IsColor(0x000000));
}

TEST_F(Cameras, HalfResolutionOutlastsAResizeAndAnEmptyWindow) {
    Screen::setResolution(100, 50);
    Screen::setDisplaySize(400, 300);
    // An empty window must not spoil the ratio of one half, which gives 200 x 150 for the last
    // real size of 400 x 300.
    Screen::setDisplaySize(0, 0);
    draw();
    EXPECT_EQ(picture.width(), 200);
    EXPECT_EQ(picture.height(), 150);
}

TEST_F(Cameras, ACaptureIsWrittenAsPngOrFailsLoudly) {
    const TempFolder folder;
    Graphics::get().captureToPng(folder.path() / "shots/one.png");
    EXPECT_THAT(folder.read("shots/one.png"), testing::StartsWith("\x89PNG"));
    // The first capture made this path a folder, so it can't be written as a file.
    EXPECT_THROW(Graphics::get().captureToPng(folder.path() / "shots"), std::runtime_error);
}

TEST_F(Cameras, WithNoDisplayOpeningAWindowSaysWhatToDoInstead) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT([] { Graphics::get().openWindow("Test", 320, 200); },
                testing::ThrowsMessage<GraphicsUnavailable>(
                    testing::AllOf(testing::HasSubstr("no display"), testing::HasSubstr("--headless"))));
    // The failed window must leave drawing without one intact.
    EXPECT_NO_THROW(draw());
}

}  // namespace
}  // namespace corvane
