#pragma once

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

/// Turns keys into a finger on this object, so that a keyboard plays through the same controls as a touch screen.
/// The finger lands on the rectangle's centre, unless something else covers it or a text is being typed.
///
/// As a finger does, a key presses only what is there when it goes down. A key that is already held when the binding
/// comes into sight (its screen appears, or the popup over it goes), and that key's repeats, do nothing here until it
/// is let go and pressed again. A binding that goes out of sight lets go of its keys.
class KeyBinding : public UiComponent {
public:
    static void describe(Type<KeyBinding>& type);

    /// Keeps a key from all bindings for the rest of the run, as developer keys need.
    static void reserve(Key key);

    /// Whether the key puts the finger down, before cover and `notWhile` have their say.
    bool presses(Key key) const { return std::ranges::find(press, key) != press.end(); }

private:
    void onEnable() override;
    void onDisable() override;

    void followKeys();
    /// Takes the keys that went down in this frame, and drops those that are up.
    void takeKeys();
    bool isTaken(const std::vector<Key>& keys) const;
    bool isAnyKeyDown() const;
    /// Shown, uncovered, and not kept from keys by a text being typed or by `notWhile`.
    bool isInSight() const;
    bool isUncovered(Vec2 pixel) const;
    void lift();

    /// The finger stays down while any of these is held.
    std::vector<Key> press;
    /// These also pull it `reach` canvas units in their direction.
    std::vector<Key> up, down, left, right;
    float reach = 120;
    /// While this is shown the keys press nothing, as when a button that is the way on turns to asking a price.
    Ref<SceneObject> notWhile;

    /// Those of its keys that went down while the binding was in sight, and are still held.
    std::bitset<kKeyCount> taken;
    std::optional<int> finger;
    Vec2 fingerPosition;
    /// The screen's size when the finger went down.
    Vec2 landedOn;
};

}  // namespace corvane
