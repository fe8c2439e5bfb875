#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

/// Turns keys into a finger on this object, so that a keyboard plays through the same controls as a touch screen.
/// The finger lands on the rectangle's centre, unless something else covers it or a text is being typed.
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
    bool isUncovered(Vec2 pixel) const;
    void lift();

    /// The finger stays down while any of these is held.
    std::vector<Key> press;
    /// These also pull it `reach` canvas units in their direction.
    std::vector<Key> up, down, left, right;
    float reach = 120;
    /// While this is shown the keys press nothing, as when a button that is the way on turns to asking a price.
    Ref<SceneObject> notWhile;

    std::optional<int> finger;
    Vec2 fingerPosition;
};

}  // namespace corvane
