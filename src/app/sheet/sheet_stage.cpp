/*
 * Poses one subject at a time in a stage scene, steps the engine in fixed frames and captures the
 * screen at chosen times. A path becomes a template, and each pair of view and clip is then run
 * twice: a rehearsal gathers the outline that fixes the camera, and a second run takes the
 * pictures. Both runs begin with `setUp`, which replaces `subject` and returns `clock` to zero, so
 * that `runUntil` reaches the same moments in each. Whole scenes go without the staging and the
 * rehearsal.
 */
#include "app/sheet/sheet_stage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/suggestion.h"
#include "engine/core/text.h"
#include "engine/data/codec.h"
#include "engine/data/content.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
// Room around the fitted subject: a half height of 1 becomes 1.16.
constexpr float kMargin = 1.16f;
// The size of the picture comes from `orthographicSize`, so this distance doesn't scale the
// subject; it keeps the camera in front of it.
constexpr float kCameraDistance = 150;
constexpr float kSceneSettleSeconds = 1;
constexpr float kStillSettleSeconds = 0.5f;

/// The camera's pitch, and how far the subject is turned from facing it.
constexpr std::pair<std::string_view, Vec2> kViews[] = {{"quarter", {26, 35}}, {"front", {8, 0}}, {"side", {8, 90}},
                                                        {"back", {30, 150}},   {"top", {89, 0}},  {"game", {52, 25}}};

// A name from the table wins. Otherwise the text must be two numbers, so "30,45" is a pitch of 30
// and a turn of 45; any other number of parts throws, with the known names in the message.
Vec2 readView(const std::string& text) {
    std::vector<std::string> names;
    for (const auto& [name, view] : kViews) {
        if (name == text) return view;
        names.emplace_back(name);
    }
    const std::vector<std::string> angles = split(text, ',');
    if (angles.size() != 2) throw std::runtime_error(unknownName("view", text, names));
    return {DataNode(angles[0]).asFloat(), DataNode(angles[1]).asFloat()};
}

// A path that names a resource is wrapped in a one-line template: "a/b" is registered as
// "Sheet/a/b.yaml" holding "model: a/b". Any other path is loaded as a template itself.
Ref<SceneObject> templateFor(const std::string& path) {
    if (!Resources::typeOf(Content::referencedBy(path))) return loadTemplate(path);
    Content::addFile("Sheet/" + path + ".yaml", "model: " + path);
    return loadTemplate("Sheet/" + path);
}

/// Game components expect a mission around them, so a subject keeps only what can be seen.
void stripToLooks(SceneObject& object) {
    for (const Ref<Component>& component : object.findAllInChildren<Component>(Search::InactiveToo)) {
        // Interface parts count as visible only on an object that has a `UiRect` of its own.
        const bool isInCanvas = static_cast<bool>(component->object().find<UiRect>());
        const bool isSeen =
            component.as<Renderer>() || component.as<AnimationPlayer>() || component.as<UiRect>() ||
            (isInCanvas && (component.as<UiComponent>() || component.as<Tintable>() || component.as<CanvasModel>()));
        // Removed at once, so that none is left when `setUp` activates the copy.
        if (!isSeen) destroyNow(component);
    }
}

// Needs a loaded scene with an object named "Stage".
Ref<SceneObject> stagePart(std::string_view name) { return SceneObject::findByName("Stage")->findChild(name); }

void append(std::vector<PixelImage>& pictures, const std::vector<PixelImage>& more) {
    pictures.insert(pictures.end(), more.begin(), more.end());
}

}  // namespace

// Both arguments are kept as references and must outlive the stage.
SheetStage::SheetStage(Engine& runningEngine, const SheetOptions& sheet) : engine(runningEngine), options(sheet) {}

// Pictures come ordered by view, then clip, then time: 2 views, 3 clips and 4 times give 24. The
// result is empty when the template or the stage scene fails to load.
std::vector<PixelImage> SheetStage::photograph(const std::string& path) {
    std::vector<PixelImage> pictures;
    const Ref<SceneObject> original = templateFor(path);
    if (!original || !Scenes::load("ContactSheet")) return pictures;
    ShaderValues& floor = stagePart("Floor")->find<Renderer>()->overrides();
    floor.setColor("_Color", fromData<Color>(options.ground));
    floor.setFloat("_Rim", 0);
    stagePart("Floor")->setActive(!original->find<UiRect>());

    for (const std::string& view : options.views) {
        // Without clips, one empty name keeps the loop running once, for a subject that plays
        // none.
        for (const std::string& clip : options.clips.empty() ? std::vector<std::string>{""} : options.clips) {
            append(pictures, photograph({original, readView(view), clip}, Content::nameOf(path)));
        }
    }
    return pictures;
}

// Drops the first folder, so "scenes/Harbor" loads "Harbor". Without a slash, `npos + 1` wraps to
// 0 and the whole path is used.
std::vector<PixelImage> SheetStage::photographScene(const std::string& path) {
    std::vector<PixelImage> pictures;
    if (!Scenes::load(path.substr(path.find('/') + 1))) return pictures;
    // The clock may still hold the time of an earlier subject, which would cut this run short.
    clock = 0;
    for (const float time : options.times.empty() ? std::vector{kSceneSettleSeconds} : options.times) {
        runUntil(time);
        pictures.push_back(Graphics::get().capture());
    }
    return pictures;
}

std::vector<PixelImage> SheetStage::photograph(const Take& take, const std::string& name) {
    // A rehearsal shows how much room the subject needs, so that all its pictures have one scale.
    setUp(take);
    const std::vector<float> times = timesFor(take);
    std::vector<Vec3> outline;
    for (const float time : times) {
        runUntil(time);
        addOutline(outline);
    }
    aimCamera(outline, take.view.x);

    // Starts again from time zero with the same particle seeds, so the pictures show what the
    // rehearsal measured. The camera stays as it was aimed.
    setUp(take);
    std::vector<PixelImage> pictures;
    for (const float time : times) {
        std::string detail = times.size() > 1 ? fmt::format("{} {:.2f} s", take.clip, time) : take.clip;
        if (pictures.empty() && triangleCount() > 0) detail += fmt::format(" {} triangles", triangleCount());
        stagePart("Caption/Text")->find<Text>()->setText(fmt::format("{} <color=#8FA3C8>{}</color>", name, detail));
        runUntil(time);
        pictures.push_back(Graphics::get().capture());
    }
    return pictures;
}

void SheetStage::setUp(const Take& take) {
    destroyNow(subject);
    subject = instantiate(take.original, stagePart("Wings"));
    stripToLooks(*subject);
    // A widget without its own canvas goes under the stage's screen; everything else becomes a
    // root object.
    const bool isWidget = subject->find<UiRect>() && !subject->find<Canvas>();
    subject->setParent(isWidget ? stagePart("Screen") : Ref<SceneObject>(), Keep::LocalPose);
    // The camera looks along +z, so a view turn of 0 needs a yaw of 180 to face it, and the
    // quarter view's 35 gives 145. Multiplying from the left keeps the template's own rotation
    // beneath the turn.
    if (!subject->find<UiRect>()) subject->setRotation(Quat::euler(0, 180 - take.view.y, 0) * subject->rotation());
    subject->setActive(true);
    clock = 0;

    std::uint32_t seed = 0;
    for (const auto& particles : subject->findAllInChildren<ParticleSystem>()) {
        // Seeds 1, 2, 3 and so on follow the search order, so both runs emit the same particles.
        // Finished effects are kept because later times still look at them.
        particles->setSeed(++seed);
        particles->whenDone = WhenDone::keep;
    }
    if (const auto particles = subject->find<ParticleSystem>()) particles->play();
    if (take.clip.empty()) return;

    const auto animator = subject->findInChildren<Animator>();
    const auto player = subject->findInChildren<ClipPlayer>();
    // The name is tried as an animator state first. If that fails, the animator is switched off so
    // that it can't pose the subject over the clip.
    if (animator && animator->play(take.clip)) return;
    if (animator) animator->setEnabled(false);
    if (player) player->play(take.clip);
}

// Reads the subject, so `setUp` must come first. Times in the options win; otherwise a clip of 2
// seconds gives 0.5, 1, 1.5 and 2, and a clip of unknown length counts as 1 second.
std::vector<float> SheetStage::timesFor(const Take& take) const {
    if (!options.times.empty()) return options.times;
    if (!take.clip.empty()) {
        const auto player = subject->findInChildren<ClipPlayer>();
        const float length = player && player->hasClip(take.clip) ? player->length(take.clip) : 1;
        return {length * 0.25f, length * 0.5f, length * 0.75f, length};
    }
    if (const auto particles = subject->find<ParticleSystem>()) {
        if (particles->loop) return {0.2f, 0.6f, 1.2f, 2};
        float life = 0;
        for (const auto& part : subject->findAllInChildren<ParticleSystem>())
            life = std::max(life, part->lifetime.high);
        // Scaled by the longest life among the parts: 1 second gives 0.06, 0.2, 0.4 and 0.7. The
        // first time is at least one frame, so that a very short effect has begun.
        return {std::max(life * 0.06f, kFrameSeconds), life * 0.2f, life * 0.4f, life * 0.7f};
    }
    return {kStillSettleSeconds};
}

// Half a frame of tolerance stops at the nearest frame, so rounding in the summed clock doesn't
// add one: 0.05 runs 3 frames. The clock never goes back, so a time at or before it runs nothing
// and times should be given in rising order.
void SheetStage::runUntil(float time) {
    for (; clock + kFrameSeconds / 2 < time; clock += kFrameSeconds) engine.frame(kFrameSeconds);
}

void SheetStage::addOutline(std::vector<Vec3>& points) const {
    for (const auto& renderer : subject->findAllInChildren<Renderer>()) {
        const auto solid = renderer.as<MeshRenderer>();
        if (solid && solid->sharedMesh()) {
            for (const Vertex& vertex : solid->sharedMesh()->vertices()) {
                const Vec3 point = solid->boneToWorld(vertex.bone).point(vertex.position);
                // A vertex that the pose sinks below height 0 counts as no lower than 0, or than
                // its modelled height if that is negative. Modelled at 1 and posed at -0.5, it
                // counts as 0, so it doesn't widen the picture.
                points.push_back(point.withY(std::max(point.y, std::min(vertex.position.y, 0.f))));
            }
        } else {
            // Without a mesh, the centres of the six faces of the bounds stand in for the shape.
            const Bounds box = renderer->bounds();
            for (const int axis : {0, 1, 2}) {
                Vec3 reach;
                reach[axis] = box.extents[axis];
                points.insert(points.end(), {box.center + reach, box.center - reach});
            }
        }
    }
}

void SheetStage::aimCamera(const std::vector<Vec3>& points, float pitch) const {
    const Quat turn = Quat::euler(pitch, 0, 0);
    // Measured in the camera's own axes. The box starts at the first point, since starting at the
    // origin would stretch it for a subject that stands elsewhere.
    Bounds seen{points.empty() ? Vec3{} : turn.inverse() * points.front(), {}};
    for (const Vec3 point : points) seen.include(turn.inverse() * point);

    const auto camera = stagePart("Camera")->find<Camera>();
    // The size is half the height, so the half width is divided by the aspect: 3.2 wide and 1.5
    // high at aspect 1.6 gives max(2, 1.5) * 1.16 = 2.32. The 0.1 keeps an empty or tiny outline
    // from giving a size near zero.
    const float fitted = std::max({seen.extents.x / camera->aspect(), seen.extents.y, 0.1f}) * kMargin;
    camera->orthographicSize = options.span > 0 ? options.span : fitted;
    // The caption takes the bottom of the picture.
    const Vec3 focus = seen.center - Vec3{0, camera->orthographicSize * 0.06f, 0};
    camera->object().setRotation(turn);
    // `focus` is in camera axes, so the step back is taken there and the result is turned into
    // world space.
    camera->object().setPosition(turn * (focus - Vec3{0, 0, kCameraDistance}));
}

int SheetStage::triangleCount() const {
    int count = 0;
    for (const auto& renderer : subject->findAllInChildren<MeshRenderer>()) {
        // Counted per renderer, so a mesh shared by two of them counts twice.
        if (renderer->sharedMesh()) count += renderer->sharedMesh()->triangleCount();
    }
    return count;
}

}  // namespace corvane
