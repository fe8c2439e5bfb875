#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace corvane {

class Camera;
class CanvasGroup;

/// Where labels may stand on the screen, in pixels: inside `area`, off every rectangle of `keepOut` and off each
/// other. Each label is given the shift that takes its rectangle there with the least movement, trying first where it
/// stood last. The first labels are placed first, and the later ones make way for them. A label that finds no free
/// place within `reach` takes the shift where it covers the least.
struct LabelLayout {
    struct Label {
        Rect rect;
        Vec2 lastShift;
        /// Kept off by this label alone, as the bars of the unit that it stands over.
        std::vector<Rect> ownKeepOut = {};
    };

    Rect area;
    std::vector<Rect> keepOut;
    float gap = 4;
    float reach = 400;

    std::vector<Vec2> place(std::span<const Label> labels) const;
};

/// A label in the world, such as a speech box over a unit, an objective's prompt or a pickup's floating text, that
/// stays whole on the screen and covers neither the HUD's panels nor another label. It is moved across the view only as
/// far as that needs: where its owner puts it stays its home, and it goes back there once the way is free. Higher
/// priorities keep their place, and lower ones make way. A label that cannot be laid out, because what it stands over
/// is out of sight, is not seen at all rather than cut by the screen's edge.
class ScreenLabel : public Component {
public:
    static void describe(Type<ScreenLabel>& type);

    /// Whether the last layout let it be seen.
    bool isSeen() const;

    int priority = 0;
    /// It names what it stands over, and is kept on the screen while that is on it. Otherwise while its own middle is.
    bool overParent = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLastUpdate() override;

    static void layOut(const Camera& camera);
    /// In pixels, at its home; none when it is out of sight with what it stands over, or shows nothing.
    std::optional<Rect> screenRect(const Camera& camera) const;
    void setSeen(bool seen);
    void goHome();
    void shiftBy(const Camera& camera, Vec2 pixels);

    Ref<CanvasGroup> _group;
    Vec3 _home;
    /// Where the last layout left the object, to tell whether its owner has moved it since.
    std::optional<Vec3> _placedAt;
    Vec2 _shift;
};

/// A part of the HUD, or a unit, that labels in the world keep off. A UI object keeps them off its rectangle; any other
/// object off a box of `size` standing on it.
class LabelKeepOut : public Component {
public:
    static void describe(Type<LabelKeepOut>& type);

    std::optional<Rect> screenRect(const Camera& camera) const;
    /// Whether it keeps this label off.
    bool keepsOff(const SceneObject& label) const;

    Vec3 size{1, 2, 1};
    /// On a part of the bars that float above a unit: only that unit's own labels keep off it, so that a speech box
    /// never stands under its speaker's bars, and the labels of a crowd do not hop from bar to bar.
    bool unitOnly = false;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace corvane
