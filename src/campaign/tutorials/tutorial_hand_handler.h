#pragma once

#include <optional>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

class Animator;
class Camera;
class UiRect;

/// The pointing hand of the tutorials. A camera of its own draws it, over every screen, at a place worked out from a
/// control on the screen or from a point in the world.
///
/// Shown and hidden by activating its object. A hand sent to a world point keeps returning to it after every frame,
/// so it stays over that point while the view moves; any other placement is then overwritten.
class TutorialHandHandler : public Component {
public:
    static void describe(Type<TutorialHandHandler>& type);

    /// Keeps the hand over a point in the world, as the main camera sees it.
    void setWorldPosition(Vec3 position);
    /// Puts the hand at once on the centre of a control; `hideHand` hides its root, so that only its place is set.
    void setUIPosition(const UiRect& uiItem, bool hideHand);
    /// Glides the hand to a control, `relativeOffset` times its size away from its centre. It shows nothing itself.
    void TweenUIPosition(const UiRect& uiTargetItem, Vec2 relativeOffset);
    void playDoubleTap();

    /// Where the hand's root goes for a control, before the offset is added.
    Vec3 getTargetPosition(const UiRect& uiItem) const { return getTargetPosition(uiItem, {}); }
    Vec3 getTargetPosition(const UiRect& uiItem, Vec2 relativeOffset) const;

    /// The figure that points, which the base's tutorial also moves and poses itself.
    const Ref<SceneObject>& root() const { return handRoot; }

    /// Where the hand points, for the hand's own rig; the base's tutorial moves it.
    Vec3 handOffset;

private:
    static constexpr float kTweenSeconds = 0.3f;
    /// The hand swings about its fingertip a step at a time, either way round, until its wrist is on the screen.
    static constexpr float kSwingStep = 5;
    static constexpr int kMostSwingSteps = 72;
    /// The wrist stays this share of the screen inside its edges.
    static constexpr float kWristMargin = 0.01f;
    /// How far in front of its camera the hand hangs, whatever the depth of the point it is over.
    static constexpr float kHandDepth = 10;

    void onCreate() override;
    void onLateUpdate() override;
    /// A control at an edge of the screen would leave the wrist beyond it: the hand then leans in from the side.
    void keepWristOnScreen();
    bool isOnScreen(Vec3 worldPoint) const;

    /// Screen points as a share of the screen, from the bottom left, as the hand's camera takes them.
    Vec3 toHandCamera(Vec3 viewportPoint) const;
    Vec3 viewportOf(const UiRect& item, Vec3 worldPoint) const;

    /// The camera that draws the screen's controls; none for a screen that is drawn over all cameras.
    Ref<Camera> uiCamera;
    Ref<Camera> handCam;
    Ref<SceneObject> handRoot;
    Ref<SceneObject> handModel;
    /// Optional: a point at the end of the glove's cuff, below the fingertip.
    Ref<SceneObject> handWrist;
    /// Where the wrist hangs from the fingertip while the hand is upright and at rest.
    Vec3 _restWrist;

    std::optional<Vec3> _worldPosition;
};

}  // namespace corvane
