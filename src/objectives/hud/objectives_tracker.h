#pragma once

#include "engine/ui/ui_rect.h"

namespace corvane {

class Mission;
class ObjectiveDisplay;

/// The HUD's list of the mandatory objectives and of the stars still to be won. Folded, it keeps only the objectives
/// that are running. A boss mission lists just its stars.
class ObjectivesTracker : public UiComponent {
public:
    static void describe(Type<ObjectivesTracker>& type);

    void ToggleHidingObjectives();

protected:
    void onStart() override;

    void updateObjectivesStatus();
    Routine hideListAfterDelay();

    /// Has both an `ObjectiveDisplay` and a `StarConditionHandler`.
    Ref<SceneObject> TemplateDisplay;
    Ref<ObjectiveDisplay> MandatoryObjectivesHeader;
    /// Optional, and removed at the start: optional objectives are left for the player to find.
    Ref<ObjectiveDisplay> OptionalObjectivesHeader;
    std::vector<Ref<ObjectiveDisplay>> _objectivesDisplays;

private:
    void listObjectives(const Mission& mission);
    void listStars(const Mission& mission);
    /// A copy of the template, right below `above`.
    SceneObject& addLineBelow(const SceneObject& above);

    Ref<SceneObject> StarConditionsHeader;
    Ref<SceneObject> HideArrow;
    float BossFightTrackerYPosition = 0;

    bool _objectivesHidden = false;
    int _toggleCalledCount = 0;
};

}  // namespace corvane
