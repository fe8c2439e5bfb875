/*
 * Draws lines, trails, sprites, canvases and debug controls and checks the pixels and the number
 * of draw calls. The default camera looks down on the ground with 10 pixels to a unit, so at()
 * takes x and z. Canvas tests fill one shared draw list, which the camera collects when it draws;
 * the order of the calls that fill it is the order on screen.
 */
#include "engine/input/input.h"
#include "engine/render/debug_gui.h"
#include "engine/render/debug_lines.h"
#include "engine/render/line_renderer.h"
#include "engine/render/picture_test.h"
#include "engine/render/trail_renderer.h"

namespace corvane {
namespace {

using Ribbons = PictureTest;

TEST_F(Ribbons, LinesHaveTheirWidthFollowTheirObjectAndShareACall) {
    const auto addLine = [&](bool inWorld, const Color& color) {
        const Ref<LineRenderer> line = spawnWith<LineRenderer>();
        line->object().setPosition({0, 0, 3});
        line->positions = {{-4, 0, 0}, {4, 0, 0}};
        line->useWorldSpace = inWorld;
        line->widthMultiplier = 2;
        line->setColor(color);
    };
    // The red line ignores its object's position and lies around z = 0, while the green one moves
    // with it to z = 3. A width of 2 covers 1 to each side, so z = -1.2 is empty.
    addLine(true, Color::red());
    addLine(false, Color::green());
    draw();
    EXPECT_THAT(at(3, 0), IsColor(0xFF0000));
    EXPECT_THAT(at(3, 3), IsColor(0x00FF00));
    EXPECT_THAT((std::array{at(3, -1.2f), at(4.3f, 0)}), testing::Each(IsColor(0x000000)));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Ribbons, ATrailCoversTheLastMomentsOfThePathAndIsGoneAfterReuse) {
    const Ref<TrailRenderer> trail = spawnWith<TrailRenderer>();
    trail->time = 0.1f;
    for (int x = -8; x <= 8; ++x) {
        trail->object().setPosition({static_cast<float>(x), 0, 0});
        runFrames();
    }
    draw();
    // In 0.1 s the object makes three steps of 1/30 s, one unit each, so the trail reaches from 8
    // back to 5.
    EXPECT_THAT(at(5.5f, 0), IsColor(0xFFFFFF));
    EXPECT_THAT(at(4.5f, 0), IsColor(0x000000));

    // Switching off and on stands for reuse: the old path must not come back.
    trail->object().setActive(false);
    trail->object().setActive(true);
    draw();
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(Ribbons, DebugLinesLastTheirTimeInDevelopmentRunsOnly) {
    const auto linesShown = [&] {
        draw();
        // Each line is drawn as a quad of two triangles.
        return Graphics::get().stats().triangles / 2;
    };
    DebugLines::line({}, {1, 0, 0});
    EXPECT_EQ(linesShown(), 0);

    options.development = true;
    restartEngine();
    spawnWith<Camera>();
    DebugLines::line({0, 0, 5}, {1, 0, 5});
    DebugLines::ray({0, 0, 5}, {0, 1, 0}, Color::red(), 1);
    EXPECT_EQ(linesShown(), 2);
    // A line without a time lasts one frame, while the ray was given one second.
    runFrames();
    EXPECT_EQ(linesShown(), 1);
    runSeconds(1.1f);
    EXPECT_EQ(linesShown(), 0);
}

using WorldSprites = PictureTest;

TEST_F(WorldSprites, ARingFromContentLiesOnTheGroundAtItsSize) {
    const Ref<SceneObject> ring = spawn(R"({name: Ring, components: {SpriteRenderer: {
        size: [8, 8], color: "#FF0000", material: {blend: Alpha, shape: Ring}}}})");
    // The sprite stands upright until it is turned flat to face the camera. Its outer radius is 8
    // / 2 = 4.
    ring->setEulerAngles({90, 0, 0});
    draw();
    EXPECT_GT(at(3.45f, 0).r, 200);
    EXPECT_THAT((std::array{at(0, 0), at(4.2f, 0)}), testing::Each(IsColor(0x000000)));
}

class Canvases : public PictureTest {
protected:
    Canvases() {
        // The camera is passed as the owner of this callback. It hands out the address of the
        // member list, so a test can go on filling the list up to the draw.
        Graphics::get().collectCanvases.add(camera.get(), [this](CanvasLists& lists) { lists.push_back(&list); });
    }

    void fill(const Rect& area, const Color& color, const Texture* texture = nullptr) {
        const Pixel pixel = Pixel::from(color);
        // Corners go from bottom left up and round to bottom right. Canvas y points up while v = 0
        // is the top of the texture, so the bottom corners get v = 1.
        const std::span<QuadVertex> corners = list.addQuads(texture, 1);
        corners[0] = {{area.x, area.y, 0}, {0, 1}, pixel};
        corners[1] = {{area.x, area.yMax(), 0}, {0, 0}, pixel};
        corners[2] = {{area.xMax(), area.yMax(), 0}, {1, 0}, pixel};
        corners[3] = {{area.xMax(), area.y, 0}, {1, 1}, pixel};
    }
    void addModel(Vec3 position, float size, std::uint32_t rgb) {
        const Ref<MeshRenderer> model = addBox(position, Vec3::one() * size, paint(rgb));
        // The canvas takes over the drawing, so the model's place is set by when it was added and
        // not by its depth.
        model->setDrawnByCanvas(true);
        list.addRenderer(*model);
    }
    // Picture rows count from the top, canvas y from the bottom.
    Pixel onScreen(int x, int y) const { return picture.at(x, 99 - y); }

    CanvasDrawList list;
};

TEST_F(Canvases, LayersAreBatchedAndClipped) {
    // Some drivers smooth the edge of a clip too.
    Graphics::get().setEdgeSmoothing(EdgeSmoothing::Off);
    fill({0, 0, 50, 50}, Color::red());
    fill({40, 0, 50, 50}, Color::green());
    list.setClip(Rect{100, 10, 20, 20});
    fill({0, 0, 200, 100}, Color::blue());
    draw();
    EXPECT_THAT(onScreen(20, 20), IsColor(0xFF0000));
    EXPECT_THAT(onScreen(45, 20), IsColor(0x00FF00));
    EXPECT_THAT((std::array{onScreen(100, 10), onScreen(119, 29)}), testing::Each(IsColor(0x0000FF)));
    EXPECT_THAT((std::array{onScreen(99, 10), onScreen(119, 30)}), testing::Each(IsColor(0x000000)));
    // Red and green share a call; the clip starts the second.
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Canvases, ModelsSitBetweenLayersWhateverTheirDepth) {
    fill({0, 0, 200, 100}, Color::red());
    addModel({100, 50, -500}, 80, 0x00FF00);
    fill({100, 0, 100, 100}, Color::blue());
    addModel({100, 50, 500}, 20, 0xFFFFFF);
    draw();
    EXPECT_THAT(onScreen(20, 50), IsColor(0xFF0000));
    EXPECT_THAT(onScreen(70, 50), IsColor(0x00FF00));
    EXPECT_THAT(onScreen(130, 50), IsColor(0x0000FF));
    EXPECT_THAT(onScreen(95, 50), IsColor(0xFFFFFF));
}

TEST_F(Canvases, AWorldCanvasIsSeenThroughTheCameraAndCanBeHidden) {
    list.space = CanvasDrawList::Space::World;
    // The turn lays canvas y along world z, so the area covers x from 2 to 6 and z from 0 to 4 at
    // height 0, below the box.
    list.toWorld = Mat4::trs({2, 0, 0}, Quat::euler(90, 0, 0), Vec3::one());
    list.depthTest = true;
    fill({0, 0, 4, 4}, Color::red());
    addBox({5, 3, 1}, Vec3::one(), paint(0x00FF00));
    draw();
    EXPECT_THAT(at(3, 3), IsColor(0xFF0000));
    EXPECT_THAT(at(5, 1), IsColor(0x00FF00));
}

TEST_F(Canvases, ATextureIsUprightAndShowsWhatIsPastedLater) {
    Texture atlas(PixelImage(2, 2, kWhitePixel));
    atlas.smooth = false;
    fill({0, 0, 100, 100}, Color::white(), &atlas);
    // This draw puts the texture in use before the paste, so the second one shows that later
    // changes arrive.
    draw();
    atlas.paste(PixelImage(1, 1, {255, 0, 0, 255}), 1, 0);
    draw();
    EXPECT_THAT(onScreen(75, 75), IsColor(0xFF0000));
    EXPECT_THAT(onScreen(75, 25), IsColor(0xFFFFFF));
}

struct Overlay : Component {
    void onDebugGui() override {
        DebugGui gui;
        gui.scale = 2;
        gui.color = Color::red();
        gui.fill({60, 0, 40, 10});
        if (gui.button({0, 0, 40, 15}, "Go")) ++presses;
        gui.textField({0, 25, 50, 20}, typed);
        // The scroll area is never closed, which the overlay has to survive.
        gui.beginScroll({60, 20, 40, 30}, scroll, {10, 500});
        gui.label("Left open on purpose");
    }

    int presses = 0;
    std::string typed;
    Vec2 scroll;
};

using DebugOverlays = PictureTest;

TEST_F(DebugOverlays, ControlsAreDrawnAndTakeTapsTextAndTheWheel) {
    const Ref<Overlay> overlay = spawnWith<Overlay>();
    const auto tap = [&](Vec2 point) {
        InputFeed::fingerDown(0, point);
        InputFeed::fingerUp(0, point);
        runFrames(3);
    };
    runFrames(2);
    // Touches count y from the bottom in pixels, the controls from the top at scale 2: (40, 85)
    // becomes (20, 7.5), on the button. The next taps reach the text field and the scroll area.
    tap({40, 85});
    tap({40, 35});
    InputFeed::text("a text too long for a short string");
    tap({140, 30});
    InputFeed::wheel(-1);
    runFrames(3);
    draw();
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(overlay->typed, "a text too long for a short string");
    EXPECT_GT(overlay->scroll.y, 0);
    EXPECT_THAT(picture.at(150, 10), IsColor(0xFF0000));
}

}  // namespace
}  // namespace corvane
