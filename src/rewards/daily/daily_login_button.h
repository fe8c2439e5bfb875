#pragma once

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class ConstantRotation;
class SineMovement;

/// The small ship on the home panel that opens the daily login popup. The first time a run shows it, it warps in.
class DailyLoginButton : public Component {
public:
    static void describe(Type<DailyLoginButton>& type);

    void ButtonPressed();
    Routine ShipShowAnim();

    /// The warp plays once a run, whatever the number of buttons or visits.
    static bool& didShowShipAnim();
    bool isWarping() const { return isShowingShipAnim; }

private:
    void onEnable() override;

    /// How the warp leaves the ship, also when it was cut short.
    void settle();

    Ref<SceneObject> mesh, glow;
    /// Bobs the ship by itself.
    Ref<SineMovement> movementScript;
    /// Spins the badge's glow while there is a badge.
    Ref<ConstantRotation> ratator;
    Ref<SceneObject> ratatorObject;
    Ref<SceneObject> notificationOBJ, textObj;
    SoundIds warpSound = SoundIds::SOUND_NONE;
    Ref<SceneObject> dailyRewardPanel;

    bool isShowingShipAnim = false;
};

}  // namespace corvane
