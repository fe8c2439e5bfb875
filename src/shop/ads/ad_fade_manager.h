#pragma once

#include "state/persistent.h"

namespace corvane {

/// Covers the screen while a rewarded video opens.
class AdFadeManager : public Persistent<AdFadeManager> {
public:
    static void describe(Type<AdFadeManager>& type);

    /// Each call hides the fade again after `SecondsToAutoDisable` of real time, whatever happens meanwhile.
    void Show();
    void Hide();

private:
    Routine hideLater();

    /// Optional.
    Ref<SceneObject> Fade;
    float SecondsToAutoDisable = 5;
};

}  // namespace corvane
