/*
 * Draws the engine's frames, into a window or offscreen. The draw phase gathers the canvas lists,
 * has the painter render them into a target, copies that to the window and then lets the measured
 * time decide on edge smoothing. Captures take the same path but read the target back. The backend
 * holds the window and painter; it appears when a window is opened or when pixels are first asked
 * for.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <chrono>

#include "engine/core/run_state.h"
#include "engine/render/debug_gui_pass.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"

namespace corvane {

namespace {

/// Drawing may take half of a frame before smooth edges are given up. In software they double its cost.
constexpr double kSlowDrawMs = 16;
/// So that the odd slow frame of a scene load does not count.
constexpr int kSlowFramesTolerated = 8;

}  // namespace

/// The painter's GL objects go before the window's context does.
struct Graphics::Backend {
    Backend() = default;
    Backend(const std::string& title, int width, int height) : window(title, width, height) {}

    Window window;
    FramePainter painter;
    // Null until the first paint. Each paint sets it, and capture reads through it.
    const GlTarget* picture = nullptr;
};

Graphics& Graphics::get() { return runState<Graphics>(); }

Graphics::Graphics() { Engine::onPhase(Phase::Draw, {this, &Graphics::onDrawPhase}); }

// Defined here because destroying the unique_ptr needs the complete Backend type.
Graphics::~Graphics() = default;

Window& Graphics::openWindow(const std::string& title, int width, int height) {
    if (Window* open = window()) return *open;
    // Drops an offscreen backend before the new one is built, so the two never exist together. If
    // the window cannot be opened, the backend stays empty and no event handler is registered.
    _backend.reset();
    _backend = std::make_unique<Backend>(title, width, height);
    Engine::onPhase(Phase::Events, {this, [this] { _backend->window.pollEvents(); }});
    return _backend->window;
}

Window* Graphics::window() { return _backend && !_backend->window.isOffscreen() ? &_backend->window : nullptr; }

void Graphics::drawFrame() {
    paintAndPresent();
    adaptSmoothing();
}

void Graphics::paintAndPresent() {
    FramePainter& painter = backend().painter;
    const auto start = std::chrono::steady_clock::now();
    painter.device().stats = {};
    _backend->picture = &painter.paintFrame(currentCanvases(), _smoothing != EdgeSmoothing::Off);
    if (Window* shown = window()) {
        _backend->picture->copyToWindow(Screen::displayWidth(), Screen::displayHeight());
        shown->present();
    }
    // Waits for the queued GL work, so drawMs covers its execution and not just the issuing of
    // commands.
    glFinish();

    _stats = painter.device().stats;
    _stats.drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frameDrawn(_stats);
}

PixelImage Graphics::capture() {
    paintAndPresent();
    return _backend->picture->readPixels();
}

std::string Graphics::deviceName() const {
    return _backend ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

Graphics::Backend& Graphics::backend() {
    if (!_backend) _backend = std::make_unique<Backend>();
    return *_backend;
}

void Graphics::onDrawPhase() {
    if (Engine::hasDebugGui()) runState<DebugGuiPass>().run();
    if (window() && !window()->isMinimized()) drawFrame();
}

const CanvasLists& Graphics::currentCanvases() {
    _canvases.clear();
    collectCanvases(_canvases);
    // Pushed after the collected canvases, so the debug GUI comes last in the list.
    if (Engine::hasDebugGui()) _canvases.push_back(&runState<DebugGuiPass>().drawList());
    return _canvases;
}

void Graphics::adaptSmoothing() {
    if (_smoothing != EdgeSmoothing::Auto) return;
    // Quick frames cancel slow ones. From zero, nine slow frames in a row reach 9 and switch
    // smoothing off; nothing here turns it back on.
    _slowness = std::max(_slowness + (_stats.drawMs > kSlowDrawMs ? 1 : -1), 0);
    if (_slowness > kSlowFramesTolerated) _smoothing = EdgeSmoothing::Off;
}

void Graphics::drawToTexture(Camera& camera) { backend().painter.paintToTexture(camera, currentCanvases()); }

PixelImage Graphics::readPixels(const RenderTexture& texture) {
    return backend().painter.device().targetOf(texture).readPixels();
}

}  // namespace corvane
