#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace corvane {

/// The game's window with its OpenGL ES 3 context.
class Window {
public:
    /// Throws GraphicsUnavailable.
    Window(const std::string& title, int width, int height);
    /// Nothing to see: only a context to draw offscreen with, which needs no display. Throws GraphicsUnavailable.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOffscreen() const { return _offscreen; }
    bool isMinimized() const { return _minimized; }

    /// Passes what the player did on to InputFeed and Screen. Closing the window quits the engine.
    void pollEvents();
    void present();

private:
    void open(const std::string& title, int width, int height);
    void createContext(const std::string& title, int width, int height);
    void close();
    [[noreturn]] void failToOpen(const std::string& what);
    void readSize();
    void handle(const SDL_Event& event);
    void handleWindowChange(int change);
    void handleMouse(const SDL_Event& event) const;

    bool _offscreen;
    bool _minimized = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace corvane
