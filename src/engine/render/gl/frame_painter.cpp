/*
 * Paints first the cameras that draw into textures, then the screen cameras, then the screen
 * canvases tied to no camera. For each camera the visible renderers are gathered in a queue and
 * painted, followed by its world canvases, its post effect and its own screen canvases. Models on
 * canvases reuse the same queue, so what it holds must be painted before it is begun again. The
 * target size and the free depth slices describe the target bound last, so beginTarget() has to
 * come before any painting.
 */
#include "engine/render/gl/frame_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace corvane {

namespace {

// How many groups of canvas models fit between two wipes of the depth buffer. More slices mean
// fewer wipes, but less depth precision within each.
constexpr int kDepthSlices = 32;

Vec4 premultiplied(const Color& color) { return color.shaded(color.a).toVec4(); }

// A canvas tied to a camera is drawn by that one alone, whatever its layer. An untied world canvas
// goes to each camera whose mask has its layer; an untied screen canvas goes to none, and
// paintFrame() paints it at the end.
bool isDrawnBy(const CanvasDrawList& canvas, const Camera& camera) {
    if (canvas.camera) return canvas.camera == &camera;
    return canvas.space == CanvasDrawList::Space::World && camera.cullingMask.contains(canvas.layer);
}

}  // namespace

const GlTarget& FramePainter::paintFrame(const CanvasLists& canvases, bool smoothEdges) {
    runState<RenderWorld>().listCamerasInOrder(_cameras);
    // Texture cameras go first, so that screen cameras can show this frame's pictures.
    for (const Camera* camera : _cameras) {
        if (camera->targetTexture) paintToTexture(*camera, canvases);
    }
    std::erase_if(_cameras, [](const Camera* camera) { return static_cast<bool>(camera->targetTexture); });

    // The target is kept between frames and made anew when the screen size or the smoothing
    // changes.
    if (!_screen || _screen->width() != Screen::width() || _screen->height() != Screen::height() ||
        _screen->isMultisampled() != smoothEdges) {
        _screen.emplace(_device.life(), Screen::width(), Screen::height(), smoothEdges);
    }
    beginTarget(*_screen);
    // The reused target still holds the last frame. A first camera that clears colour wipes it in
    // paintCamera(); in the other cases black is laid down here. Depth likewise needs clearing
    // here only if the first camera clears nothing.
    if (_cameras.empty() || _cameras.front()->clear != CameraClear::Color) _device.clearColor({0, 0, 0, 1});
    if (!_cameras.empty() && _cameras.front()->clear == CameraClear::Nothing) _device.clearDepth();

    for (const Camera* camera : _cameras) paintCamera(*camera, canvases);
    for (const CanvasDrawList* canvas : canvases) {
        if (!canvas->camera && canvas->space == CanvasDrawList::Space::Screen) paintScreenCanvas(*canvas);
    }
    _screen->resolve();
    return *_screen;
}

void FramePainter::paintToTexture(const Camera& camera, const CanvasLists& canvases) {
    const GlTarget& target = _device.targetOf(*camera.targetTexture);
    beginTarget(target);
    paintCamera(camera, canvases);
    target.resolve();
}

void FramePainter::beginTarget(const GlTarget& target) {
    target.bind();
    _targetSize = {static_cast<float>(target.width()), static_cast<float>(target.height())};
    _freeDepthSlices = 0;
}

void FramePainter::paintCamera(const Camera& camera, const CanvasLists& canvases) {
    if (camera.clear == CameraClear::Color) {
        Color background = camera.backgroundColor;
        // The screen's picture is opaque, whereas a texture may keep a see-through background.
        if (!camera.targetTexture) background.a = 1;
        _device.clearColor(background);
    }
    if (camera.clear != CameraClear::Nothing) _device.clearDepth();
    // Slices handed out before this camera no longer hold, since its scene writes over the whole
    // depth range. Zero makes the next canvas model start with a wipe.
    _freeDepthSlices = 0;

    const View view(camera);
    _queue.begin(view.viewpoint, view.queueOptions());
    runState<RenderWorld>().submitVisible(view, camera.cullingMask, _queue);
    useView(view);
    _queuePainter.paint(_queue);

    for (const CanvasDrawList* canvas : canvases) {
        if (canvas->space == CanvasDrawList::Space::World && isDrawnBy(*canvas, camera)) paintCanvas(*canvas, view);
    }
    // Coming between the two canvas loops, the effect tints the world and its canvases but leaves
    // the camera's screen canvases untouched.
    if (camera.postEffect) paintPostEffect(camera);
    for (const CanvasDrawList* canvas : canvases) {
        if (canvas->space == CanvasDrawList::Space::Screen && isDrawnBy(*canvas, camera)) paintScreenCanvas(*canvas);
    }
}

void FramePainter::paintPostEffect(const Camera& camera) {
    const Pixel color = Pixel::from(camera.postEffect->tint().color);
    if (color.a == 0) return;
    const std::array<QuadVertex, 4> corners{{{{0, 0, 0}, {0, 1}, color},
                                             {{0, 1, 0}, {0, 0}, color},
                                             {{1, 1, 0}, {1, 0}, color},
                                             {{1, 0, 0}, {1, 1}, color}}};
    Surface surface = camera.postEffect->surface();
    surface.depthTest = false;
    // A view one unit wide and high stretches the unit square over the whole target. It replaces
    // the camera's view, so whatever is painted next must set its own, as paintCanvas() does.
    useView(View({1, 1}, Mat4::identity()));
    _device.uploadQuads(corners);
    _device.drawQuads(surface, 0, corners.size());
}

void FramePainter::paintScreenCanvas(const CanvasDrawList& canvas) {
    paintCanvas(canvas, View(_targetSize, canvas.worldToScreen));
}

void FramePainter::paintCanvas(const CanvasDrawList& canvas, const View& view) {
    // Other canvases ignore the world's depth and lie flat on top of what is already there.
    const bool amongWorld = canvas.space == CanvasDrawList::Space::World && canvas.depthTest;
    View flatView = view;
    flatView.atmosphere = Atmosphere::studio(view.viewpoint);

    bool quadsAreReady = false;
    for (auto layers = canvas.layers(); !layers.empty();) {
        const CanvasDrawList::Layer& layer = layers.front();
        clipTo(layer.clip, view.viewProjection * canvas.toWorld);
        // Counts the layers handled in this round: three neighbouring renderers with equal clips
        // are painted together and skipped together, a quad layer goes alone.
        std::size_t painted = 1;
        if (layer.renderer) {
            // Neighbouring renderers are parts of one model, and must hide each other by depth.
            while (painted < layers.size() && layers[painted].renderer && layers[painted].clip == layer.clip) ++painted;
            paintCanvasRenderers(layers.first(painted), flatView, amongWorld);
            quadsAreReady = false;
        } else {
            // View and vertices are sent once and serve the quad layers that follow. Painting
            // renderers sets another view and may refill the quad buffer, so the flag is dropped
            // after them.
            if (!std::exchange(quadsAreReady, true)) {
                useView(flatView, canvas.toWorld);
                _device.uploadQuads(canvas.vertices());
            }
            Surface surface = layer.surface;
            surface.depthTest = amongWorld;
            _device.drawQuads(surface, layer.firstVertex, layer.vertexCount);
        }
        layers = layers.subspan(painted);
    }
    // A clip left on would also cut the clears and paintings that come after this canvas.
    glDisable(GL_SCISSOR_TEST);
}

// A later model must cover an earlier one wherever they stand. Giving each a nearer slice of the depth range does that
// without wiping the depth buffer in between.
void FramePainter::paintCanvasRenderers(std::span<const CanvasDrawList::Layer> layers, const View& view,
                                        bool amongWorld) {
    _queue.begin(view.viewpoint, view.queueOptions());
    for (const CanvasDrawList::Layer& layer : layers) {
        if (view.sees(layer.renderer->bounds())) layer.renderer->submit(_queue);
    }
    // From 0 the count drops to -1, so depth is wiped and the group takes slice 31, the farthest,
    // from 31/32 to 1. The next takes 30, and so on down to 0, after which another wipe is due.
    // Because of the order of the tests, a group without meshes uses up no slice.
    if (!amongWorld && !_queue.meshItems().empty() && --_freeDepthSlices < 0) {
        const bool isClipping = glIsEnabled(GL_SCISSOR_TEST);
        // glClear obeys the scissor, and the wipe must reach the entire buffer, not just this
        // layer's clip.
        glDisable(GL_SCISSOR_TEST);
        _device.clearDepth();
        if (isClipping) glEnable(GL_SCISSOR_TEST);
        _freeDepthSlices = kDepthSlices - 1;
    }
    if (!amongWorld) {
        const float nearest = static_cast<float>(_freeDepthSlices) / kDepthSlices;
        // Particles alone go on top of everything so far.
        _queue.meshItems().empty() ? glDepthRangef(0, 0) : glDepthRangef(nearest, nearest + 1.f / kDepthSlices);
    }
    useView(view);
    _queuePainter.paint(_queue);
    // Everything outside this method counts on the full depth range.
    glDepthRangef(0, 1);
}

void FramePainter::useView(const View& view, const Mat4& toWorld) {
    const Atmosphere& air = view.atmosphere;
    const Viewpoint& eye = view.viewpoint;
    const float radiusSquared = air.curveRadius * air.curveRadius;
    // Negating y draws the picture upside down; clipTo() and the winding order in
    // GlDevice::useSurface() are matched to that. The eye's last component tells a direction (0,
    // orthographic) from a position (1).
    _device.setView({.viewProjection = Mat4::scale({1, -1, 1}) * view.viewProjection * toWorld,
                     .eye = eye.orthographic ? Vec4::fromXYZ(-eye.forward, 0) : Vec4::fromXYZ(eye.position, 1),
                     .toLight = Vec4::fromXYZ(-air.lightDirection, 0),
                     .fogCenter = premultiplied(air.fogCenter),
                     .fogEdge = premultiplied(air.fogEdge),
                     .focus = {air.focus.x, air.focus.z, air.fogRadius > 0 ? 1 / air.fogRadius : 0, 0},
                     .curve = {air.curveDrop / radiusSquared, radiusSquared, 0, 0},
                     .shadowColor = air.shadowColor});
}

// Turns a clip in canvas units into a scissor box in target pixels. The box encloses the four
// projected corners, so a rotated canvas is clipped to its bounding box and not to its slanted
// edges.
void FramePainter::clipTo(const std::optional<Rect>& clip, const Mat4& toClipSpace) const {
    if (!clip) return glDisable(GL_SCISSOR_TEST);

    // The bounds start inside out, so the first corner replaces them both.
    Vec2 least = _targetSize;
    Vec2 most;
    for (const float x : {clip->x, clip->x + clip->width}) {
        for (const float y : {clip->y, clip->y + clip->height}) {
            const Vec4 corner = toClipSpace * Vec4{x, y, 0, 1};
            // On a target 800 wide, a projected x of -0.5 gives (1 - 0.5) / 2 = 0.25, or column
            // 200. Rows subtract y instead, because the picture is upside down.
            const float column = std::clamp((1 + corner.x / corner.w) / 2, 0.f, 1.f) * _targetSize.x;
            const float row = std::clamp((1 - corner.y / corner.w) / 2, 0.f, 1.f) * _targetSize.y;
            least = {std::min(least.x, column), std::min(least.y, row)};
            most = {std::max(most.x, column), std::max(most.y, row)};
        }
    }
    const auto whole = [](float pixels) { return static_cast<GLint>(std::lround(pixels)); };
    glEnable(GL_SCISSOR_TEST);
    // Rounding the edges and not the size lets neighbouring clips meet without a gap. OpenGL
    // rejects a negative size.
    glScissor(whole(least.x), whole(least.y), std::max(whole(most.x) - whole(least.x), 0),
              std::max(whole(most.y) - whole(least.y), 0));
}

}  // namespace corvane
