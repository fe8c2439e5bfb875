#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <string_view>

#include "engine/core/quiet_terminal.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace corvane {

namespace {

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;

/// With no display SDL falls back on drivers that show nothing, and the player would wait for a window in vain.
bool fellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// When there is no graphics driver the X library ends the program, before it can say what is missing. While one of
/// these exists, the failing call returns instead. The library is found by name, since not every system has it.
class SurviveDisplayErrors {
public:
    SurviveDisplayErrors() {
        if (library) setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(library, "XSetErrorHandler"));
        if (setHandler) previous = setHandler([](void*, void*) { return 0; });
    }
    SurviveDisplayErrors(const SurviveDisplayErrors&) = delete;
    ~SurviveDisplayErrors() {
        if (setHandler) setHandler(previous);
        SDL_UnloadObject(library);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    void* library = SDL_LoadObject("libX11.so.6");
    SetHandler setHandler = nullptr;
    Handler previous = nullptr;
};

bool startVideo() {
    const QuietTerminal quiet;
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

}  // namespace

Window::Window(const std::string& title, int width, int height) : _offscreen(false) {
    open(title, width, height);
    SDL_SetWindowMinimumSize(_window, kLeastWidth, kLeastHeight);
    // The engine keeps the frame rate itself.
    SDL_GL_SetSwapInterval(0);
    readSize();
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, &dpi, nullptr) == 0) Screen::setDpi(dpi);
}

Window::Window() : _offscreen(true) { open("", 1, 1); }

Window::~Window() { close(); }

void Window::open(const std::string& title, int width, int height) {
    if (_offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads a headless run's events, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!startVideo() || (!_offscreen && fellBackOnInvisibleDriver())) {
        failToOpen(_offscreen ? "offscreen drawing is not available"
                              : "no display was found (is DISPLAY or WAYLAND_DISPLAY set?)");
    }

    createContext(title, width, height);
    if (!_context) {
        failToOpen(
            fmt::format("OpenGL ES 3.0 is not available ({}). Install a graphics driver, or Mesa's software one "
                        "(libgl1-mesa-dri, libegl1 and libgles2)",
                        SDL_GetError()));
    }
}

void Window::createContext(const std::string& title, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const SurviveDisplayErrors guard;
    const Uint32 flags = _offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
}

void Window::failToOpen(const std::string& what) {
    close();
    if (_offscreen) throw GraphicsUnavailable(fmt::format("Cannot draw a picture: {}.", what));
    throw GraphicsUnavailable(
        fmt::format("Cannot open a window: {}.\nTo watch a script play without one, run\n"
                    "    ./play --headless --script tests/play/engine-yard.play\n"
                    "and look at the pictures that its \"shot\" steps leave in the data folder.",
                    what));
}

void Window::close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::readSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    Screen::setDisplaySize(width, height);
}

void Window::present() { SDL_GL_SwapWindow(_window); }

}  // namespace corvane
