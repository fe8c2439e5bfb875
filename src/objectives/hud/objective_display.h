#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

class IObjectiveHandler;
class Image;
class Text;
struct Objective;

/// A line of the objective tracker, or a header, which has no objective. It folds away by losing its height.
class ObjectiveDisplay : public UiComponent {
public:
    static void describe(Type<ObjectiveDisplay>& type);

    void SetObjective(const Objective& entry);
    void UpdateObjectiveStatus();

    /// A line whose objective is running always stays.
    bool canBeHidden() const;
    /// `shouldPlayEffect` sends a ray down on the hero when a finished line folds, and `hideOnComplete` leaves such a
    /// line up for a moment first.
    void ChangeState(bool shouldHide, bool shouldPlayEffect, bool hideOnComplete);
    void ShowIfActive() { ChangeState(canBeHidden(), true, true); }

private:
    void onCreate() override;
    void onUpdate() override;

    bool isFinished() const;
    Routine hide(float delay);
    void show();
    void slideTo(float hidingProgress);
    void updateHidingAnimation(float value);
    static void SpawnVFXRayOnPlayer();

    Ref<Image> ObjectiveProgress;
    Ref<Text> ObjectiveName;
    Ref<Image> Checkmark;
    Ref<Image> ObjectiveColor;
    Ref<SceneObject> ObjectiveCompleteEffect;
    /// Folded and shown.
    float _minHeight = -4;
    float _maxHeight = 55;
    Color _inactiveObjectiveColor = Color::gray();
    float _hidingAnimationDuration = 0.3f;

    Ref<IObjectiveHandler> _objective;
    bool _isOptional = false;
    bool _isHidden = false;
    float _hidingProgress = 0;
    RoutineHandle _hideOnCompleteRoutine;
};

}  // namespace corvane
