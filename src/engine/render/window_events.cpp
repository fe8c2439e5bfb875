/*
 * Takes SDL's events off the queue and turns them into calls on InputFeed, Screen and Engine.
 * pollEvents() empties the queue, and handle() sorts each event by type to the helper that knows
 * its layout. The mouse and real fingers end up as the same kind of finger input, told apart by
 * id. Positions are first made shares of the window, then points on the Screen, whose y runs
 * upward.
 */
#include <SDL.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"

namespace corvane {

namespace {

/// Keeps the ids of real fingers clear of the mouse's and of those that key bindings make up.
constexpr int kFirstTouchId = 1 << 20;

// Relies on Key listing A to Z and Digit1 to Digit9 without gaps, in SDL's order: D is three steps
// after A in both.
Key keyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// By position on the keyboard, so that WASD is the same four keys in every layout.
std::optional<Key> keyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return keyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return keyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL places 0 after 9, so it can't join the range above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_ESCAPE:
        // The back button of Android devices.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

/// From shares of the window's width and height, counted from its top-left corner.
Vec2 toScreenPoint(float across, float down) { return {across * Screen::size().x, (1 - down) * Screen::size().y}; }

void handleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyAt(event.keysym.scancode);
    // Keys without a counterpart are dropped here, though what they type may still arrive as
    // SDL_TEXTINPUT.
    if (!key) return;
    event.type == SDL_KEYDOWN ? InputFeed::keyDown(*key) : InputFeed::keyUp(*key);
}

void handleFinger(const SDL_TouchFingerEvent& event) {
    // The low 20 bits are kept, so ids run from 1 << 20 up to (1 << 21) - 1: finger 5 becomes
    // 1048581. A finger gets the same id for its down, move and up events, which ties them
    // together.
    const int id = kFirstTouchId + static_cast<int>(event.fingerId & (kFirstTouchId - 1));
    const Vec2 point = toScreenPoint(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) InputFeed::fingerDown(id, point);
    if (event.type == SDL_FINGERMOTION) InputFeed::fingerMove(id, point);
    if (event.type == SDL_FINGERUP) InputFeed::fingerUp(id, point);
}

}  // namespace

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::quit();
        case SDL_WINDOWEVENT: return handleWindowChange(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        // Typed text follows the keyboard's layout and so can't be derived from the key events,
        // which go by position.
        case SDL_TEXTINPUT: return InputFeed::text(event.text.text);
        case SDL_MOUSEWHEEL: return InputFeed::wheel(event.wheel.preciseY);
        // Touches don't show up here a second time, since Window::open() turns off SDL's mouse
        // events for them.
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        default: return;
    }
}

void Window::handleWindowChange(int change) {
    switch (change) {
        // Comes for every change of size, whether the player or the program made it.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return readSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputFeed::focus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputFeed::focus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
            const bool minimized = change == SDL_WINDOWEVENT_MINIMIZED;
            // Only a real change is passed on: maximizing a visible window sends nothing, while
            // restoring a minimized one sends pause(false).
            if (std::exchange(_minimized, minimized) != minimized) InputFeed::pause(minimized);
            return;
        }
        default: return;
    }
}

void Window::handleMouse(const SDL_Event& event) const {
    int width = 1;
    int height = 1;
    // Mouse positions count in window units, which on a high-DPI display differ from the
    // drawable's pixels. Hence the window's own size, not the Screen's.
    SDL_GetWindowSize(_window, &width, &height);
    const auto pointAt = [&](int x, int y) {
        // Half a unit more aims at the middle of the pixel: in a window 800 wide, x = 0 gives 0.5
        // / 800 and x = 799 gives 799.5 / 800.
        return toScreenPoint((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
    };
    // Motion must be dealt with first, because `event` is a union and `event.button` holds
    // meaningful data only for button events. The mouse moves its finger even while no button is
    // down.
    if (event.type == SDL_MOUSEMOTION) {
        return InputFeed::fingerMove(Input::kMouseFinger, pointAt(event.motion.x, event.motion.y));
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::fingerDown : InputFeed::fingerUp;
    feed(Input::kMouseFinger, pointAt(event.button.x, event.button.y));
}

}  // namespace corvane
