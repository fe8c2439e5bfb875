/*
 * Draws boxes from above and checks colours, hiding, blending, shadows and glow, along with how
 * many calls and triangles that takes. The view covers x from -10 to 10 and z from -5 to 5, so a
 * box's place in the world tells which pixels it fills. Many boxes may share a call, yet each must
 * keep its own colour, pose and overrides. The last tests put boxes under one map object marked as
 * static scenery and change them after they have been merged.
 */
#include "engine/render/picture_test.h"
#include "engine/render/static_scenery.h"
#include "engine/scene/templates.h"

namespace corvane {
namespace {

using MeshDrawing = PictureTest;

TEST_F(MeshDrawing, ComponentsNeedNoGraphicsContextUntilPixelsAreAskedFor) {
    StaticScenery::mark(addBox({}, Vec3::one())->object());
    runFrames(3);
    EXPECT_EQ(Graphics::get().deviceName(), "");
    draw();
    EXPECT_NE(Graphics::get().deviceName(), "");
}

TEST_F(MeshDrawing, NearerFacesHideFartherOnesWhateverTheirOrderOrMirroring) {
    // The negative scale turns the box inside out. If the wrong faces were dropped, the green box
    // inside it would show.
    addBox({5, 4, 2}, {-2, 2, 2}, paint(0xFF0000));
    addBox({5, 4, 2}, {1, 1, 1}, paint(0x00FF00));
    addBox({5, 1, 2}, {4, 1, 4}, paint(0x0000FF));
    draw();
    EXPECT_THAT(at(5, 2), IsColor(0xFF0000));
    EXPECT_THAT(at(6.5f, 2), IsColor(0x0000FF));
    EXPECT_THAT(at(5, -2), IsColor(0x000000));
    EXPECT_THAT(at(-5, 2), IsColor(0x000000));
}

TEST_F(MeshDrawing, LevelGroundShowsItsOwnColour) {
    addGround({})->material()->setColor(Color::fromRgb(0x808080));
    draw();
    EXPECT_THAT(at(0, 0), IsColor(0x828080));
}

TEST_F(MeshDrawing, PatchesOnSceneryFollowTheWorldAndNotTheMesh) {
    const AssetRef<Material> patchy = paint(0xFFFFFF);
    patchy->setFloat("_PatchSize", 2);
    patchy->setColor("_PatchTint", Color::red());
    for (int i = 0; i < 200; ++i) {
        // The remainder gives the column and the whole division the row: 0 lands at (-9.5, -4.5)
        // and 199 at (9.5, 4.5), which fills the view.
        const Ref<MeshRenderer> tile = addBox({i % 20 - 9.5f, 0, i / 20 - 4.5f}, Vec3::one(), patchy);
        // Shadows would add colours of their own to the picture.
        tile->castShadows = false;
        StaticScenery::mark(tile->object());
    }
    draw();
    EXPECT_THAT(picture.pixels(), testing::Contains(IsColor(0xFFFFFF)));
    EXPECT_THAT(picture.pixels(), testing::Contains(IsColor(0xFF0000)));
}

TEST_F(MeshDrawing, CopiesOfAMeshShareOneCallAndKeepTheirOwnColours) {
    const AssetRef<Material> shared = paint(0x0000FF);
    std::vector<Ref<MeshRenderer>> boxes;
    for (const float x : {-6.f, -2.f, 2.f, 6.f, 60.f}) boxes.push_back(addBox({x, 0, 0}, {2, 2, 2}, shared));
    // material() gives this box its own copy, while the overrides below stay on the renderer. The
    // first box keeps the shared blue, which shows that neither reached the shared material.
    boxes[1]->material()->setColor(Color::green());
    boxes[2]->overrides().setColor("_HitColor", Color::red());
    boxes[3]->overrides().setColor("_HitColor", Color::white());
    draw();

    EXPECT_THAT(at(-6, 0), IsColor(0x0000FF));
    EXPECT_THAT(at(-2, 0), IsColor(0x00FF00));
    EXPECT_THAT(at(2, 0), IsColor(0xFF365C));
    // A white hit colour leaves the box as it is.
    EXPECT_THAT(at(6, 0), IsColor(0x0000FF));
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(Graphics::get().stats().triangles, 4 * 12) << "the fifth box is out of view";
}

TEST_F(MeshDrawing, MoreCopiesThanOneCallHoldsAreAllDrawn) {
    for (int i = 0; i < 200; ++i) addBox({i % 20 - 9.5f, 0, i / 20 - 4.5f}, Vec3::one(), paint(0xFFFFFF));
    draw();
    EXPECT_THAT(picture.pixels(), testing::Each(IsColor(0xFFFFFF)));
    // Two calls for 200 boxes mean that one call holds at least 100 but fewer than 200.
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(MeshDrawing, BonesPoseEachCopyOfATemplateSeparately) {
    const Ref<MeshRenderer> unit = addBox({-5, 0, 0}, Vec3::one(), paint(0xFFFFFF));
    std::vector<Vertex> vertices = Mesh::cube()->vertices();
    for (Vertex& vertex : vertices) vertex.bone = 1;
    unit->mesh()->append(Mesh(vertices, Mesh::cube()->indices()), Mat4::translate({2, 0, 0}));
    const Ref<SceneObject> arm = SceneObject::create("Arm", unit->object());
    arm->setLocalPosition({2, 0, 0});
    // The second matrix takes back the 2 units by which the arm's cube was moved in the mesh, so
    // the cube sits on its bone. With the arm at 2 it appears at -5 + 2 = -3.
    unit->setBones({unit->object(), arm}, {Mat4::identity(), Mat4::translate({-2, 0, 0})});

    const Ref<SceneObject> twin = instantiate(unit->object());
    twin->setPosition({5, 0, 0});
    // The twin must follow its own arm and not the original's: its second cube goes to (5, 3), and
    // (7, 0) stays empty.
    twin->findChild("Arm")->setLocalPosition({0, 0, 3});
    draw();
    EXPECT_THAT((std::array{at(-5, 0), at(-3, 0), at(5, 0), at(5, 3)}), testing::Each(IsColor(0xFFFFFF)));
    EXPECT_THAT(at(7, 0), IsColor(0x000000));
    EXPECT_EQ(drawCalls(), 1);

    arm->setActive(false);
    draw();
    EXPECT_THAT(at(-3, 0), IsColor(0x000000));
}

TEST_F(MeshDrawing, SeeThroughThingsBlendFarToNearUnlessTheRenderOrderSaysOtherwise) {
    const AssetRef<Material> red = paint(0xFF0000, Blend::Alpha, 0.5f);
    addBox({0, 5, 0}, {2, 1, 2}, red);
    addBox({0, 1, 0}, {2, 1, 2}, paint(0x0000FF, Blend::Alpha, 0.5f));
    addBox({0, 3, 0}, {2, 1, 2}, paint(0x004000, Blend::Additive));
    draw();
    // Half blue on black is 000080, and half red over it makes 800040. The additive green then
    // adds its full 40, undimmed by the red box above it.
    EXPECT_THAT(at(0, 0), IsColor(0x804040));

    red->renderOrder = kTransparentOrder - 1;
    draw();
    // Red is now drawn first: 800000 becomes 400080 under half blue, and green adds 40 again.
    EXPECT_THAT(at(0, 0), IsColor(0x404080));
}

TEST_F(MeshDrawing, FogClosesInAroundThePlayerInWorldLightingOnly) {
    addGround(paint(0x00FF00));
    GlobalShaderValues& values = globalShaderValues();
    values.setColor("_colorEdge", Color::red());
    values.setFloat("_FogRadius", 8);
    values.setVector("_playerpos", {-5, 0, 0, 0});
    draw();
    EXPECT_THAT(at(-5, 0), IsColor(0x00FF00));
    // This point is 9 units from the player, outside the radius of 8, so it has the edge colour in
    // full.
    EXPECT_THAT(at(4, 0), IsColor(0xFF0000));

    camera->lighting = Lighting::Studio;
    draw();
    EXPECT_THAT(at(4, 0), IsColor(0x00FF00));
}

TEST_F(MeshDrawing, WhatStandsThrowsAShadowAwayFromTheLightButNotOnItself) {
    addGround(paint(0xFFFFFF));
    const Ref<MeshRenderer> unit = addBox({0, 1.5f, 0}, {1, 3, 1});
    globalShaderValues().setVector("_ShadowDir", {1, -1, 0, 0});
    globalShaderValues().setColor("_ShadowColor", Color::fromRgb(0x404080));
    draw();
    // The light falls one unit sideways for each unit down, so the box of height 3 shades the
    // ground from its side at 0.5 to 3.5. The point at 0.3 is its own top.
    EXPECT_THAT(at(1, 0), IsColor(0x404080));
    EXPECT_THAT(at(-1, 0), IsColor(0xFFFFFF));
    EXPECT_THAT(at(0.3f, 0), IsColor(0xFFFFFF));

    unit->castShadows = false;
    draw();
    EXPECT_THAT(at(1, 0), IsColor(0xFFFFFF));
}

TEST_F(MeshDrawing, GlowingPartsHaveAHaloUnlessTheCameraOrFancyShadersAreOff) {
    const AssetRef<Mesh> lamp = addBox({}, Vec3::one())->mesh();
    std::vector<Vertex> vertices = lamp->vertices();
    // Assigning the whole vertex keeps position and normal and resets the fields not named here.
    for (Vertex& vertex : vertices) vertex = {vertex.position, vertex.normal, Color::red(), 1};
    lamp->setGeometry(vertices, lamp->indices());
    EXPECT_EQ(lamp->glowSpots().size(), 1u);
    draw();
    // The box ends at -0.5, so light at -0.8 can only be the halo.
    EXPECT_GT(at(0, -0.8f).r, 30);

    camera->halos = false;
    draw();
    EXPECT_THAT(at(0, -0.8f), IsColor(0x000000));
    EXPECT_GT(at(0, 0).r, 30) << "what glows still shines";

    camera->halos = true;
    globalShaderValues().enableKeyword("FANCY_OFF");
    draw();
    EXPECT_THAT(at(0, -0.8f), IsColor(0x000000));
}

TEST_F(MeshDrawing, ABeamEndsAtItsClippingDistance) {
    const AssetRef<Material> beam = addBox({}, {18, 1, 1}, paint(0xFFFFFF))->material();
    beam->setVector("_origin", {-9, 0, 0, 0});
    beam->setFloat("_clippingDistance", 6);
    draw();
    // The beam starts at -9 and is cut after 6 units, at -3.
    EXPECT_THAT(at(-3.5f, 0), IsColor(0xFFFFFF));
    EXPECT_THAT(at(-2.5f, 0), IsColor(0x000000));
}

TEST_F(MeshDrawing, TheTextureOffsetPicksTheColourOfTeamVertices) {
    const Ref<MeshRenderer> unit = addBox({}, Vec3::one(), paint(0xFFFFFF));
    std::vector<Vertex> vertices = Mesh::cube()->vertices();
    for (Vertex& vertex : vertices) vertex.team = true;
    unit->mesh()->setGeometry(vertices, Mesh::cube()->indices());
    unit->material()->teamColors = {Color::red(), Color::green(), Color::blue()};
    unit->material()->textureOffset = {0, 0.125f};
    draw();
    // The offset of 0.125 selects the third team colour.
    EXPECT_THAT(at(0, 0), IsColor(0x0000FF));
}

class StaticSceneryDrawing : public PictureTest {
protected:
    Ref<MeshRenderer> adopt(Ref<MeshRenderer> renderer) {
        renderer->object().setParent(map);
        // Marking comes after the new parent is set and is repeated for each renderer, so that
        // late arrivals are included.
        StaticScenery::mark(*map);
        return renderer;
    }

    Ref<SceneObject> map = SceneObject::create("Map");
};

TEST_F(StaticSceneryDrawing, DifferentMeshesShareAChunkAndFarChunksAreCulled) {
    // The result of mesh() is dropped; the call is made to give each box a mesh of its own. The
    // box at 100 is out of view, which leaves 3 * 12 triangles.
    for (const float x : {1.f, 3.f, 5.f, 100.f}) adopt(addBox({x, 0, 2}, {1, 0.1f, 1}, paint(0xFF0000)))->mesh();
    draw();
    EXPECT_THAT(at(3, 2), IsColor(0xFF0000));
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(Graphics::get().stats().triangles, 3 * 12);
}

TEST_F(StaticSceneryDrawing, MergedMeshesStillMoveHideChangeAndGo) {
    const auto tile = [&](float x) { return adopt(addBox({x, 0, 0}, {1, 0.1f, 1}, paint(0xFF0000))); };
    const std::array tiles{tile(-6), tile(-3), tile(0), tile(3), tile(6)};
    // This draw merges the tiles, so each change below has to reach a chunk that already exists.
    draw();
    tiles[0]->object().moveBy({0, 0, 3});
    tiles[1]->setEnabled(false);
    tiles[2]->material()->setColor(Color::blue());
    destroyNow(tiles[3]->object());
    draw();
    EXPECT_THAT((std::array{at(-6, 0), at(-3, 0), at(3, 0)}), testing::Each(IsColor(0x000000)));
    EXPECT_THAT((std::array{at(-6, 3), at(6, 0)}), testing::Each(IsColor(0xFF0000)));
    EXPECT_THAT(at(0, 0), IsColor(0x0000FF));

    destroyNow(map);
    draw();
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(StaticSceneryDrawing, AWallsShadowIsAsLongAsTheWallIsHighAndFollowsTheLight) {
    adopt(addGround(paint(0xFFFFFF)));
    adopt(addBox({0, 2, 0}, {2, 4, 6}, paint(0xFFFFFF)));
    globalShaderValues().setColor("_ShadowColor", Color::black());
    for (const float side : {1.f, -1.f}) {
        globalShaderValues().setVector("_ShadowDir", {side, -1, 0, 0});
        draw();
        // The wall is 4 high and its side is at 1, so the shadow ends at 5: 4 is shaded and 6 is
        // not. Even a black shadow colour leaves some light on the ground.
        EXPECT_THAT(at(4 * side, 0), IsColor(0x262626));
        EXPECT_THAT((std::array{at(6 * side, 0), at(-4 * side, 0), at(0, 0)}), testing::Each(IsColor(0xFFFFFF)));
    }
}

}  // namespace
}  // namespace corvane
