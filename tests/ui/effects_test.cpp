/*
 * Spawns one visual effect at a time and checks the numbers it hands to the renderer: line
 * positions, particle positions, material values and, for the ring, the pixels of a rendered
 * picture. Most tests change an input, run a frame so that the component can react, and then read
 * the result. Several set the global time scale or display size, and what follows in the same test
 * depends on it.
 */
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pixel_image.h"
#include "engine/render/screen.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scenes.h"
#include "level/session/level_controller.h"
#include "support/game_test.h"
#include "ui/effects/effect_resets.h"
#include "ui/effects/scaleable_effect.h"
#include "ui/effects/subemitter_particle_detector.h"
#include "ui/rendering/procedural_outline.h"
#include "ui/rendering/procedural_ring.h"
#include "ui/rendering/sphere_maker.h"
#include "ui/rendering/unscaled_time_shader_helper.h"

namespace corvane {
namespace {

using Effects = GameTest;

TEST_F(Effects, AnOutlineRunsInsideItsPolygonAndClosesOverItsStart) {
    // The offset of 0.1 runs along the diagonal of a square corner, so each axis gets 0.1 / √2,
    // about 0.071: the corner (0, 0) moves to (0.071, 0.071).
    const float inward = 0.1f / std::sqrt(2.f);
    // The second polygon is the same square with an extra point in the middle of its lower edge.
    // No corner turns there, and the point is expected to stay at (0.5, 0) instead of moving
    // inward.
    const struct {
        const char* points;
        std::vector<Vec3> outline;
    } cases[] = {
        {"[[0, 0], [1, 0], [1, 1], [0, 1]]",
         {{inward, inward, 0}, {1 - inward, inward, 0}, {1 - inward, 1 - inward, 0}, {inward, 1 - inward, 0}}},
        {"[[0, 0], [0.5, 0], [1, 0], [1, 1], [0, 1]]",
         {{inward, inward, 0},
          {0.5f, 0, 0},
          {1 - inward, inward, 0},
          {1 - inward, 1 - inward, 0},
          {inward, 1 - inward, 0}}},
    };
    for (const auto& [points, outline] : cases) {
        const auto shape =
            spawn(std::string("ProceduralOutline: {Offset: 0.1, Thickness: 0.3, Points: ") + points + "}");
        runFrames();
        const auto line = shape->find<LineRenderer>();
        // The line goes on past its start over the first edge, so the first two points come again
        // at the end: four corners give six positions.
        std::vector<Vec3> closed = outline;
        closed.push_back(outline[0]);
        closed.push_back(outline[1]);
        EXPECT_EQ(line->positions, closed) << points;
        EXPECT_FALSE(line->useWorldSpace);
        EXPECT_EQ(line->startWidth, 0.3f);
    }
    // Two points enclose nothing, so no line is added at all.
    EXPECT_FALSE(spawn("ProceduralOutline: {Points: [[0, 0], [1, 0]]}")->find<LineRenderer>());
}

TEST_F(Effects, ARingIsBuiltAgainOnlyWhenItsRadiusMovesEnough) {
    const auto ring = spawn("{at: [0, 2, 0], ProceduralRing: {Radius: 1, Thickness: 0.4, Color: '#FF0000'}}");
    runFrames();
    const auto line = ring->find<LineRenderer>();
    // 48 steps of 7.5 degrees and one closing position make 49. Position 12 is therefore a quarter
    // turn round, at (1, 0, 0), and position 48 falls on position 0.
    ASSERT_EQ(line->positionCount(), 49);
    EXPECT_EQ(line->position(12), Vec3(1, 0, 0));
    EXPECT_EQ(line->position(48), line->position(0));
    // The ring was spawned at height 2 and has moved itself to its parent's origin.
    EXPECT_EQ(ring->localPosition(), Vec3{});
    EXPECT_EQ(line->widthMultiplier, 0.4f);
    EXPECT_EQ(line->sharedMaterial()->color(), Color::red());

    const auto rings = ring->find<ProceduralRing>();
    // A change of 0.005 is ignored and the line stays at 1, while 1.02 is taken over exactly. The
    // cases build on each other, as the same ring goes through them in order.
    for (const auto& [radius, shown] : {std::pair{1.005f, 1.f}, {1.02f, 1.02f}, {3.f, 3.f}}) {
        rings->updateRadius(radius);
        runFrames();
        EXPECT_NEAR(line->position(12).x, shown, 1e-5f) << radius;
    }
    rings->setEnabled(false);
    EXPECT_FALSE(line->isEnabled());
}

TEST_F(Effects, ARingIsDrawnInItsColourAroundAnEmptyMiddle) {
    spawn("ProceduralRing: {Radius: 2, Thickness: 0.4, Color: '#FF0000'}");
    // The view is 6 units high on 64 pixels, about 10.7 pixels a unit. A radius of 2 is then 21
    // pixels from the middle row 32, which gives row 53, and the thickness of 0.4 covers about 4
    // pixels there.
    const auto eye = spawn(
        "{at: [0, 10, 0], turn: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 3, lighting: Studio, "
        "backgroundColor: '#000000', targetTexture: {width: 64, height: 64}}}");
    runFrames(2);
    const auto camera = eye->find<Camera>();
    camera->render();
    const PixelImage picture = camera->targetTexture->readPixels();
    // The ring's far side lies two thirds of the way from the middle to the top edge.
    EXPECT_GT(picture.at(32, 53).r, 200);
    EXPECT_LT(picture.at(32, 53).g, 60);
    EXPECT_EQ(picture.at(32, 32), (Pixel{0, 0, 0, 255}));
}

TEST_F(Effects, TilesCoverASphereAroundTheOriginAndFaceIt) {
    const std::vector<Vec3> rings = SphereMaker::GetPointsOnSphere2(80);
    ASSERT_EQ(rings.size(), 80u);
    // The points run from the lowest to the highest, with both poles included.
    EXPECT_EQ(rings.front(), Vec3::down());
    EXPECT_EQ(rings.back(), Vec3::up());
    const std::vector<Vec3> spiral = SphereMaker::GetPointsOnSphere(7);
    ASSERT_EQ(spiral.size(), 7u);
    for (const Vec3& point : spiral) EXPECT_NEAR(point.length(), 1, 1e-5f);

    // The maker stands at x = 5, yet the tiles are expected around the world's origin, so its own
    // position must not leak into theirs.
    spawn("{at: [5, 0, 0], SphereMaker: {hex: ./Tile}, children: [{name: Tile}]}");
    runFrames();
    // The copies carry the suffix, so the template named Tile is not counted among the 80.
    const auto tiles = SceneObject::findAllByName("Tile(Clone)");
    ASSERT_EQ(tiles.size(), 80u);
    for (const Ref<SceneObject>& tile : tiles) {
        EXPECT_NEAR(tile->position().length(), 3, 1e-4f);
        // Forward points from the tile back to the centre, which means that the tiles face inward.
        EXPECT_EQ(tile->forward(), -tile->position().normalized());
    }
    const auto core = SceneObject::findByName("Inner Sphere");
    EXPECT_EQ(core->position(), Vec3{});
    // Scale 6 is twice the tiles' distance of 3 from the centre.
    EXPECT_EQ(core->localScale(), Vec3::one() * 6);
}

TEST_F(Effects, ScenerySinksAsTheHeroMovesAway) {
    const auto level = spawn("{LevelController: {enabled: false, player: ./Hero}, children: [{name: Hero}]}");
    spawn("{name: Source, at: [0, 10, 0]}");
    const auto output = spawn("{name: Output}");
    spawn("SphericalAttenuateTransform: {sourceTransform: /Source, outputTransform: /Output}");
    // The sinking grows with the square of the distance up to 225 and then stops: half of 225
    // gives a quarter of 180, which is 45, and 400 gives no more than 225 does.
    for (const auto& [distance, sunk] : {std::pair{0.f, 0.f}, {112.5f, 45.f}, {225.f, 180.f}, {400.f, 180.f}}) {
        // The hero keeps the source's height of 10, so the distance between them is the x value
        // alone.
        level->find<LevelController>()->player->setPosition({distance, 10, 0});
        runFrames();
        EXPECT_NEAR(output->position().y, 10 - sunk, 1e-3f) << distance;
    }
}

TEST_F(Effects, AVignettePulsesInItsColourAndIsOffAtNoIntensity) {
    const auto camera = spawn("{Camera: {}, VignetteCameraEffect: {intensity: 1, colorOfTheScreen: '#FF0000'}}");
    // The pulse changes from frame to frame, so ten frames are checked against its range instead
    // of one exact value.
    for (int frame = 0; frame < 10; ++frame) {
        runFrames();
        const AssetRef<Material> effect = camera->find<Camera>()->postEffect;
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->shader, Shader::Vignette);
        const Color sent = effect->getColor("_ColorItensity");
        EXPECT_GE(sent.r, 0.7f);
        EXPECT_LE(sent.r, 1);
        // The pulse scales alpha together with the colour: at 0.8 a pure red is sent as (0.8, 0,
        // 0, 0.8).
        EXPECT_EQ(sent, (Color{sent.r, 0, 0, sent.r}));
    }
    const auto quiet = spawn("{Camera: {}, VignetteCameraEffect: {intensity: 0}}");
    runFrames();
    EXPECT_FALSE(quiet->find<Camera>()->postEffect);
}

TEST_F(Effects, APooledEffectKeepsItsSizeFromUseToUse) {
    const auto effect = spawn("{scale: 0.5, ScaleableEffect: {}}");
    // The factor applies to the spawned scale, 0.5 * 2 = 1. Deactivating brings back 0.5, and
    // activating applies the remembered factor again without another call.
    effect->find<ScaleableEffect>()->setScale(2);
    EXPECT_EQ(effect->localScale(), Vec3::one());
    effect->setActive(false);
    EXPECT_EQ(effect->localScale(), Vec3::one() * 0.5f);
    effect->setActive(true);
    EXPECT_EQ(effect->localScale(), Vec3::one());
}

TEST_F(Effects, ParticlesPlayOnRealTimeOnlyWhileTheGameStandsStill) {
    const auto spark =
        spawn("{ParticleSystem: {rate: 10, lifetime: 10, speed: 0, loop: true}, UnscaledTimeParticle: {}}");
    const auto particles = spark->find<ParticleSystem>();
    runSeconds(1);
    // Even a nearly stopped game counts as running: one real second moves the particles on by 0.01
    // s.
    Time::setScale(0.01f);
    runFrames();
    const float before = particles->time();
    runSeconds(1);
    EXPECT_NEAR(particles->time() - before, 0.01f, 0.002f);

    Time::setScale(0);
    // A frame passes before the reading, so the frame in which the scale changed is not part of
    // the measured second.
    runFrames();
    const float stopped = particles->time();
    runSeconds(1);
    EXPECT_NEAR(particles->time() - stopped, 1, 0.04f);
}

TEST_F(Effects, AttractedParticlesArriveAsTheirLivesEnd) {
    const auto goal = spawn("{name: Goal, at: [10, 0, 0]}");
    // With speed 0 and radius 0 all 300 particles start at the origin and stay there unless they
    // are pulled, so the x position shows the pull alone.
    const auto cloud = spawn(
        "{ParticleSystem: {burst: 300, maxParticles: 300, lifetime: 1, speed: 0, shape: sphere, radius: 0}, "
        "ParticleAttractor: {_attractorTransform: /Goal}}");
    const auto particles = cloud->find<ParticleSystem>();
    runUntil([&] { return particles->particleCount() > 0; });
    runSeconds(0.5f);
    ASSERT_EQ(particles->particleCount(), 300);
    // Half of the life is over, so half of the 10 units should be covered.
    EXPECT_NEAR(particles->particles()[0].position.x, 5, 0.5f);
    // Index 249 is the last of the 250 that are moved; it has to keep step with the first.
    EXPECT_NEAR(particles->particles()[249].position.x, particles->particles()[0].position.x, 1e-4f);
    // Those beyond the first 250 are left where they were.
    EXPECT_EQ(particles->particles()[250].position, Vec3{});
    runSeconds(0.45f);
    EXPECT_NEAR(particles->particles()[0].position.x, 10, 0.6f);
    EXPECT_GT(particles->particles()[0].position.x, 9);

    // A life shorter than the frame takes the particle on by as much more: half a frame's life left goes twice the
    // gap, past the point. With the clock stopped nothing ages, while the pull goes on in real time.
    Time::setScale(0);
    runFrames();
    Particle& last = particles->particles()[0];
    const float before = last.position.x;
    // The pull covers the frame's length divided by the life left, here 2: from 9.5 the particle
    // goes on by 0.5 * 2 to 10.5.
    last.remainingLifetime = Time::unscaledDelta() / 2;
    runFrames();
    EXPECT_NEAR(particles->particles()[0].position.x, before + (10 - before) * 2, 1e-3f);
    (void)goal;
}

TEST_F(Effects, TheSubEmitterListNamesEachSystemOnceAndWhereItCameFrom) {
    const auto detector = spawn("SubemitterParticleDetector: {}")->find<SubemitterParticleDetector>();
    spawn(
        "{name: Holder, children: [{name: Rain, ParticleSystem: {subEmitter: ./Splash}, children: [{name: Splash, "
        "ParticleSystem: {playOnEnable: false}}]}]}");
    const auto copy =
        instantiate(spawn("{name: Fountain, ParticleSystem: {subEmitter: ./Drop}, children: [{name: "
                          "Drop, ParticleSystem: {playOnEnable: false}}]}"));
    // A system without a sub-emitter must not be listed.
    spawn("{name: Plain, ParticleSystem: {}}");
    // Three frames give the detector the chance to list a system again; the matcher below fails on
    // any label that comes twice.
    runFrames(3);
    EXPECT_THAT(detector->labels(),
                testing::UnorderedElementsAre(Scenes::active() + "/Holder/Rain", Scenes::active() + "/Fountain",
                                              "Fountain(Clone) (from a template)"));
    (void)copy;

    // A second detector gives way to the one already there within a frame.
    spawn("SubemitterParticleDetector: {}");
    runFrames();
    EXPECT_EQ(findEvery<SubemitterParticleDetector>().size(), 1u);
}

TEST_F(Effects, ReusedEffectsStartAfresh) {
    const auto burst = spawn("{ParticleSystem: {burst: 5}, ResetParticleSystem: {}}");
    runSeconds(0.5f);
    burst->find<ResetParticleSystem>()->reset();
    EXPECT_EQ(burst->find<ParticleSystem>()->time(), 0);

    const auto streak =
        spawn("{TrailRenderer: {time: 5, startWidth: 0.1, endWidth: 0.1}, ResetTrailRendererOnEnable: {}}");
    // The trail lasts 5 s, far longer than these five frames, so nothing of it fades before the
    // width is measured.
    for (int step = 0; step < 5; ++step) {
        streak->moveBy({1, 0, 0});
        runFrames();
    }
    const auto trail = streak->find<TrailRenderer>();
    ASSERT_GT(trail->bounds().size().x, 1);
    streak->find<ResetTrailRendererOnEnable>()->ClearRenderer();
    EXPECT_LT(trail->bounds().size().x, 1);
}

TEST_F(Effects, MaterialsGetARealClockAndAnOrthographicViewFitsTheScreen) {
    Screen::setDisplaySize(1920, 1080);
    const auto clock = spawn("UnscaledTimeShaderHelper: {materials: [{shader: Backdrop}]}");
    Time::setScale(0);
    runSeconds(1);
    const Vec4 sent = clock->find<UnscaledTimeShaderHelper>()->materials[0]->getVector("_UnscaledTime");
    const float t = Time::realNow();
    // The four parts are a twentieth, one, two and three times the real time: at 2 s they are 0.1,
    // 2, 4 and 6. The game clock stands at 0, so a scaled time could not give them.
    EXPECT_EQ(sent, (Vec4{t * 0.05f, t, 2 * t, 3 * t}));

    const auto camera = spawn("{Camera: {orthographic: true}, InitOrtographicSize: {}}");
    runFrames();
    // 17.778 is ten times the ratio 1920 / 1080 of the display set at the start of the test.
    EXPECT_NEAR(camera->find<Camera>()->orthographicSize, 17.778f, 0.001f);
}

}  // namespace
}  // namespace corvane
