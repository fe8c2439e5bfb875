/*
 * Draws one crowded scene again and again and reports the time, draw calls and triangles of a
 * frame. addLump makes the shape from which both rocks and units are built. addScenery lays the
 * ground and 4000 rocks and marks them as static scenery, and addFighters adds units with bones
 * and glowing tracers. fight sets up the camera and shader values, builds the scene, and draws one
 * frame ahead of the timed loop so that its cost is reported apart.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_engine.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_scenery.h"

namespace corvane {
namespace {

constexpr int kMapHalfSize = 60;
constexpr int kUnits = 60;
constexpr int kUnitKinds = 5;
constexpr int kLegs = 6;
constexpr int kTracers = 40;

Vec3 anywhereWithin(float reach) { return {Random::range(-reach, reach), 0, Random::range(-reach, reach)}; }

/// A faceted lump of 48 triangles, one unit across.
void addLump(Mesh& mesh, const Mat4& place, const Vertex& style) {
    // Rings 0 to 5 go from pole to pole in steps of 36 degrees, -90 to 90, with six corners each.
    // Odd rings are turned by 30 degrees, half the spacing, and dividing by 2 gives a radius of a
    // half.
    const auto corner = [&](int around, int down) {
        return place.point(Quat::euler(36.f * down - 90, -60.f * around + 30.f * (down % 2), 0).forward() / 2);
    };
    for (int down = 0; down < 5; ++down) {
        for (int around = 0; around < 6; ++around) {
            // At either pole all corners of a ring coincide, so one of the two triangles would
            // have no area there and is left out. Five bands of twelve less two times six make the
            // 48.
            if (down > 0)
                mesh.addTriangle(corner(around, down), corner(around + 1, down), corner(around + 1, down + 1), style);
            if (down < 4)
                mesh.addTriangle(corner(around, down), corner(around + 1, down + 1), corner(around, down + 1), style);
        }
    }
}

Ref<MeshRenderer> place(AssetRef<Mesh> mesh, Vec3 position, Ref<SceneObject> parent = {}) {
    const Ref<SceneObject> object = SceneObject::create("Thing", parent);
    object->setPosition(position);
    const Ref<MeshRenderer> renderer = object->add<MeshRenderer>();
    renderer->setMesh(std::move(mesh));
    return renderer;
}

void addScenery() {
    const Ref<SceneObject> map = SceneObject::create("Map");
    const AssetRef<Mesh> ground = makeAsset<Mesh>();
    // Called once for each triangle, so the two halves of a square differ in shade. The mix stops
    // at 0.6, short of the second colour.
    const auto sand = [] {
        return Vertex{.color = lerp(Color::fromRgb(0xE3A857), Color::fromRgb(0xCF8B45), Random::range(0.f, 0.6f))};
    };
    // 80 steps of 1.5 along each side make 6400 squares, or 12,800 triangles in a single mesh.
    for (float x = -kMapHalfSize; x < kMapHalfSize; x += 1.5f) {
        for (float z = -kMapHalfSize; z < kMapHalfSize; z += 1.5f) {
            ground->addTriangle({x, 0, z}, {x, 0, z + 1.5f}, {x + 1.5f, 0, z + 1.5f}, sand());
            ground->addTriangle({x, 0, z}, {x + 1.5f, 0, z + 1.5f}, {x + 1.5f, 0, z}, sand());
        }
    }
    place(ground, {}, map);

    const AssetRef<Mesh> rock = makeAsset<Mesh>();
    addLump(*rock, Mat4::scale({1, 2, 1}), {.color = Color::fromRgb(0xA4502F)});
    for (int count = 0; count < 4000; ++count) {
        SceneObject& object = place(rock, anywhereWithin(kMapHalfSize), map)->object();
        // One rock in sixteen is large, 250 of the 4000, and the rest are small stones. All of
        // them share one mesh and differ in place and scale.
        object.setLocalScale(Vec3::one() * (count % 16 == 0 ? Random::range(2.f, 3.f) : Random::range(0.2f, 0.6f)));
    }
    // Comes last, when the ground and every rock are already under the map.
    StaticScenery::mark(*map);
}

AssetRef<Mesh> makeUnitMesh(const Color& color) {
    const AssetRef<Mesh> mesh = makeAsset<Mesh>();
    addLump(*mesh, Mat4::trs({0, 0.7f, 0}, {}, {0.8f, 0.6f, 1.1f}), {.color = color});
    addLump(*mesh, Mat4::trs({0, 0.9f, 0.6f}, {}, Vec3::one() * 0.5f), {.color = Color::fromRgb(0xEAE2D0)});
    addLump(*mesh, Mat4::trs({0, 1.1f, 0.7f}, {}, Vec3::one() * 0.2f), {.color = Color::fromRgb(0xFF3050), .glow = 1});
    // Legs take bones 1 to 6, which must match the places in the list that addFighters hands to
    // setBones. Leg 1 is turned to 90 degrees and the others follow at 60 degrees each.
    for (std::uint8_t leg = 1; leg <= kLegs; ++leg) {
        const Quat turn = Quat::euler(-35, 60.f * leg + 30, 0);
        addLump(*mesh, Mat4::trs(-turn.forward() * 0.5f + Vec3::up() * 0.6f, turn, {0.18f, 0.18f, 0.9f}),
                {.color = Color::fromRgb(0x3B3238), .bone = leg});
    }
    return mesh;
}

void addFighters() {
    std::vector<AssetRef<Mesh>> kinds;
    // The hues run from 0.7 to 0.98, so the fifth kind still stays below a full turn of the colour
    // wheel.
    for (int kind = 0; kind < kUnitKinds; ++kind)
        kinds.push_back(makeUnitMesh(Color::fromHsv(0.7f + 0.07f * kind, 0.6f, 0.7f)));
    for (int count = 0; count < kUnits; ++count) {
        // Units take the kinds in turn, so unit 7 gets kind 2 and each mesh is shared by twelve
        // units.
        const Ref<MeshRenderer> unit = place(kinds[count % kUnitKinds], anywhereWithin(8));
        unit->object().setEulerAngles({0, Random::range(0.f, 360.f), 0});
        std::vector<Ref<SceneObject>> bones;
        // One bone more than there are legs, because the legs' numbers start at 1 and entry 0 must
        // exist too.
        for (int bone = 0; bone <= kLegs; ++bone) bones.push_back(SceneObject::create("Bone", unit->object()));
        unit->setBones(bones, std::vector<Mat4>(bones.size()));
    }

    const AssetRef<Material> glow = Material::create(Shader::Unlit, Blend::Additive, SoftShape::Dot);
    for (int count = 0; count < kTracers; ++count) {
        const Ref<LineRenderer> tracer = SceneObject::create("Tracer")->add<LineRenderer>();
        const Vec3 tail = anywhereWithin(8).withY(1);
        // The tracer points away from the middle of the field and is 1.5 units long.
        tracer->positions = {tail, tail + tail.flat().normalized() * 1.5f};
        tracer->setMaterial(glow);
        tracer->setWidth(0.3f);
        tracer->setColor(Color::fromRgb(0x35E0FF));
    }
}

/// A crowded fight at 1280x720 as the game's camera sees it. The argument switches edge smoothing. Set
/// CORVANE_BENCH_PICTURE to a file name to see what is measured.
void fight(benchmark::State& state) {
    const Engine engine(benchOptions());
    const Ref<Camera> camera = SceneObject::create("Camera")->add<Camera>();
    camera->fieldOfView = 32.5f;
    camera->object().setPosition({-12, 17.5f, -12});
    camera->object().lookAt({});
    globalShaderValues().setColor("_colorEdge", Color::fromRgb(0x5A2A3C));
    globalShaderValues().setFloat("_FogRadius", 24);
    addScenery();
    addFighters();

    Graphics& graphics = Graphics::get();
    graphics.setEdgeSmoothing(state.range(0) ? EdgeSmoothing::On : EdgeSmoothing::Off);
    graphics.drawFrame();
    state.counters["firstFrameMs"] = graphics.stats().drawMs;
    for ([[maybe_unused]] const auto step : state) graphics.drawFrame();
    state.counters["drawCalls"] = graphics.stats().drawCalls;
    state.counters["triangles"] = graphics.stats().triangles;
    // The picture is taken after the loop and the counters, so writing it changes none of the
    // figures.
    if (const char* file = std::getenv("CORVANE_BENCH_PICTURE")) graphics.captureToPng(file);
}
// The iteration count goes by wall time, and the CPU column covers all threads of the process, so
// work handed to other threads is counted too.
BENCHMARK(fight)
    ->Name("render/fight")
    ->ArgName("smooth")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace corvane
