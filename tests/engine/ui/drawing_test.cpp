/*
 * Draws canvases over a black ground, captures the screen and compares single pixels, mostly just
 * inside and just outside the edges that the layout text implies. draw() builds the canvas and
 * takes the picture that at() reads, so a test that changes something afterwards has to capture
 * again. The last tests cover the atlas, an unknown icon name and a whole gallery scene.
 */
#include <cstdlib>

#include "engine/data/codec.h"
#include "engine/data/yaml.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui_test.h"

namespace corvane {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};

class DrawingTest : public UiTest {
protected:
    void draw(const std::string& children) {
        // The ground comes first so that it lies behind the children, and a pixel nothing else
        // covers reads as black.
        show(R"({name: Ground, rect: fill, Image: {color: "#000000"}}, )" + children);
        picture = Graphics::get().capture();
    }

    /// From the middle of the screen, with y up.
    Pixel at(int x, int y) const { return picture.at(960 + x, 539 - y); }

    PixelImage picture;
};

TEST_F(DrawingTest, SlicedSpriteKeepsItsCornersAndBorder) {
    draw(R"({name: Box, rect: {size: [400, 200]},
        Image: {sprite: {size: 64, slice: 24, layers: [{cut: [20, 0, 0, 0], fill: "#FF0000", stroke: "#FFFFFF", strokeWidth: 4}]}}})");
    // The box covers x from -200 to 199 and y from -100 to 99. The cut keeps its 20 pixels: were
    // the sprite merely stretched, it would be 125 wide and swallow the next point too.
    EXPECT_EQ(at(-195, 95), kBlack);
    EXPECT_EQ(at(-180, 80), kRed);
    EXPECT_EQ(at(199, 99), kWhitePixel);
    EXPECT_EQ(at(196, 0), kWhitePixel);
    EXPECT_EQ(at(195, 0), kRed);
    EXPECT_EQ(at(200, 0), kBlack);
}

TEST_F(DrawingTest, PillWhoseSlicesMeetIsFilledAcrossItsMiddleWhenStretched) {
    // A capsule's slices leave it no centre of its own; a taller rectangle stretches the row where they meet.
    draw(R"({name: Pill, rect: {size: [320, 64]},
        Image: {sprite: {size: [52, 48], slice: 24, layers: [{round: 24, fill: "#FF0000"}]}}})");
    // The two slices of 24 fill 48 of the 64 rows; y = 0 lies in the 16 between them.
    for (const int x : {-100, 0, 100}) EXPECT_EQ(at(x, 0), kRed) << x;
    EXPECT_EQ(at(0, 30), kRed);
}

TEST_F(DrawingTest, IconLayerIsCentredAndTakesAStroke) {
    // This icon is a square half as wide as its size.
    draw(R"({name: Stop, rect: {size: 200},
        Image: {sprite: {size: 200, layers: [{icon: stop, fill: "#FF0000", stroke: "#FFFFFF", strokeWidth: 10}]}}})");
    EXPECT_EQ(at(0, 0), kRed);
    for (const int side : {-1, 1}) {
        // The square reaches 50 from the centre. White at 45 and black at 54 put the stroke inside
        // that edge, since one centred on it would reach 55.
        EXPECT_EQ(at(45 * side, 45 * side), kWhitePixel);
        EXPECT_EQ(at(54 * side, 0), kBlack);
        EXPECT_EQ(at(0, 54 * side), kBlack);
    }
}

TEST_F(DrawingTest, FillsMasksAndGroupsLimitWhatIsDrawn) {
    draw(R"({name: Clock, rect: {size: 100}, Image: {fill: radial, fillAmount: 0.375}},
        {name: Bar, rect: {at: [0, 200], size: 100}, Image: {fill: horizontal, fillOrigin: 1, fillAmount: 0.25}},
        {name: Window, rect: {at: [0, -200], size: 100}, ClipMask: {}, CanvasGroup: {alpha: 0.2},
         children: [{name: Large, rect: {size: 200}, Image: {}}]})");
    // 0.375 of a turn is 135 degrees clockwise from the top: the first point lies at about 43, the
    // second at 127 and the third at 143.
    EXPECT_EQ(at(45, 48), kWhitePixel);
    EXPECT_EQ(at(40, -30), kWhitePixel);
    EXPECT_EQ(at(30, -40), kBlack);
    EXPECT_EQ(at(25, 200), kWhitePixel);
    EXPECT_EQ(at(24, 200), kBlack);
    // 0.2 of 255 is 51; one pixel further the mask ends, though the child goes on to 99.
    EXPECT_EQ(at(49, -200).r, 51);
    EXPECT_EQ(at(50, -200), kBlack);
}

TEST_F(DrawingTest, GreyMaterialDrainsTheColour) {
    draw(R"({name: Box, rect: {}, Image: {color: "#FF0000", material: Materials/UI/UIBlackAndWhiteMaterial}})");
    // Red counts for about 0.3 of the brightness, and 0.3 of 255 is about 77.
    EXPECT_NEAR(at(0, 0).r, 77, 1);
    EXPECT_NEAR(at(0, 0).g, 77, 1);
}

TEST_F(DrawingTest, ModelIsDrawnBetweenImagesWithOrWithoutACamera) {
    const Ref<Camera> eye = spawn("{name: Eye, at: [3, 40, 0], turn: [20, 30, 0], Camera: {}}")->find<Camera>();
    draw(R"({name: Crate, scale: 200, CanvasModel: {}, MeshRenderer: {}},
            {name: Front, rect: {size: 50}, Image: {color: "#FF0000"}})");
    the<MeshRenderer>("Crate").setMesh(Mesh::cube());
    // The displaced, turned camera must not change the picture: the cube still reaches about 100
    // from the middle, behind the front image.
    for (const Ref<Camera>& camera : {Ref<Camera>(), eye}) {
        the<Canvas>("Canvas").camera = camera;
        picture = Graphics::get().capture();
        EXPECT_EQ(at(0, 0), kRed);
        EXPECT_NE(at(90, 0), kBlack);
        EXPECT_EQ(at(110, 0), kBlack);
    }
}

TEST_F(DrawingTest, ParticlesAreDrawnBetweenImagesAndClippedByAMask) {
    draw(R"({name: Window, rect: {size: [600, 60]}, ClipMask: {}, children: [
                {name: Burst, scale: 200, CanvasModel: {}, effect: {Glow: {burst: 1, lifetime: 9, size: 2}}}]},
            {name: Front, rect: {size: 20}, Image: {color: "#FF0000"}})");
    runFrames(2);
    picture = Graphics::get().capture();
    // The particle is 2 x 200 = 400 wide and the mask 600 by 60, so y = 40 is cut off by the mask
    // and x = 250 lies beyond the particle.
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_NE(at(40, 0), kBlack);
    EXPECT_EQ(at(0, 40), kBlack);
    EXPECT_EQ(at(250, 0), kBlack);
}

TEST_F(DrawingTest, WorldCanvasIsSeenAndTappedThroughTheMainCamera) {
    spawn(
        R"({name: Eye, tag: MainCamera, Camera: {orthographic: true, orthographicSize: 5.4, backgroundColor: "#000000"}})");
    spawn(
        R"({name: Sign, at: [2, 0, 5], scale: 0.02, rect: {size: 50}, Canvas: {space: world}, Image: {color: "#FF0000"}})");
    runFrames();
    picture = Graphics::get().capture();
    // 5.4 is half the view's height, which makes 100 pixels a unit. The sign is 50 x 0.02 = 1 unit
    // wide at x = 2, so it covers 150 to 250.
    EXPECT_EQ(at(245, 45), kRed);
    EXPECT_EQ(at(255, 45), kBlack);
    EXPECT_EQ(nameAt({960 + 245, 540}), "Sign");
    EXPECT_EQ(nameAt({960 + 255, 540}), "");
}

TEST_F(DrawingTest, FullAtlasStartsAfreshWithoutLosingAFrame) {
    draw(R"({name: Box, rect: {size: 1000}, Image: {}})");
    for (int i = 0; i < 5; ++i) {
        // Each pass brings in a newly parsed sprite and captures at once, so the sprite has to be
        // there in the first picture that needs it.
        the<Image>("Box").sprite =
            fromData<AssetRef<Sprite>>(parseYaml(R"({size: 1000, layers: [{fill: "#FF0000"}]})", "test"));
        picture = Graphics::get().capture();
        ASSERT_EQ(at(0, 0), kRed) << i;
    }
}

TEST_F(DrawingTest, UnknownIconIsAContentErrorWithASuggestion) {
    EXPECT_THAT([] { fromData<IconName>("rockit"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("'rocket'")));
}

// Set UI_GALLERY_SHOTS to a folder to get the pictures.
TEST_F(DrawingTest, GalleryIsOneDrawCallAndStaysOnScreenAtEveryShape) {
    Scenes::load("UiGallery");
    const auto shoot = [](const std::string& name) {
        const PixelImage shot = Graphics::get().capture();
        if (const char* folder = std::getenv("UI_GALLERY_SHOTS")) shot.writePng(std::filesystem::path(folder) / name);
    };
    for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}, {1920, 1080}, {1280, 720}}) {
        Screen::setDisplaySize(width, height);
        runFrames(2);
        shoot(fmt::format("gallery-{}x{}.png", width, height));
        EXPECT_EQ(Graphics::get().stats().drawCalls, 1);
        for (const char* name : {"BackButton", "Settings", "DangerButton", "Continue"}) {
            // The name found at a button's centre is its own when nothing lies over it.
            EXPECT_EQ(nameAt(centreOf(name)), name) << width;
            EXPECT_GE(edgesOf(name)[0], 0);
            EXPECT_LE(edgesOf(name)[2], static_cast<float>(width));
        }
    }

    tap(centreOf("Settings"));
    shoot("gallery-popup.png");
    // The open popup's dimmer now takes the taps meant for the button behind it.
    EXPECT_EQ(nameAt(centreOf("Continue")), "Dimmer");
}

}  // namespace
}  // namespace corvane
