#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/event.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/pixel_image.h"

namespace corvane {

class Camera;
class RenderTexture;
class Window;

/// There is no display, or no OpenGL ES 3. The message is written for the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// From the first culling until the picture is complete.
    double drawMs = 0;
};

/// Auto smooths edges for as long as the machine keeps up.
enum class EdgeSmoothing { Off, On, Auto };

/// Draws the running engine's cameras and canvases. With a window it draws every frame by itself; without one it
/// touches no graphics library until somebody asks for pixels.
class Graphics : public Tracked {
public:
    static Graphics& get();

    Graphics();
    ~Graphics() override;

    /// From now on each frame reads the window's events and is drawn into it. Throws GraphicsUnavailable.
    Window& openWindow(const std::string& title, int width, int height);
    /// None in a headless run.
    Window* window();

    /// Draws the scene as it stands, into the window if there is one. Throws GraphicsUnavailable.
    void drawFrame();
    /// Draws the scene as it stands and returns the picture. Throws GraphicsUnavailable.
    PixelImage capture();
    void captureToPng(const std::filesystem::path& file) { capture().writePng(file); }

    /// Of the frame drawn last.
    const FrameStats& stats() const { return _stats; }
    /// The graphics processor's own name; empty while nothing has been drawn and there is no window.
    std::string deviceName() const;
    void setEdgeSmoothing(EdgeSmoothing smoothing) { _smoothing = smoothing; }

    /// Raised before anything is drawn, so that the UI builds its lists only when they are seen.
    Event<CanvasLists&> collectCanvases;
    Event<const FrameStats&> frameDrawn;

private:
    friend class Camera;
    friend class RenderTexture;
    struct Backend;

    Backend& backend();
    void onDrawPhase();
    void paintAndPresent();
    const CanvasLists& currentCanvases();
    void adaptSmoothing();
    void drawToTexture(Camera& camera);
    PixelImage readPixels(const RenderTexture& texture);

    std::unique_ptr<Backend> _backend;
    CanvasLists _canvases;
    FrameStats _stats;
    /// Rises with each slow frame and falls with each quick one.
    int _slowness = 0;
    EdgeSmoothing _smoothing = EdgeSmoothing::Auto;
};

}  // namespace corvane
