#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Asks the player to rate the game in the store. Its template is Prefabs/Popups/RateUs.
class RateUsPopupHandler : public Component {
public:
    static void describe(Type<RateUsPopupHandler>& type);

    void RateUsButtonClicked();
    void CloseButtonClicked() { closePopup(); }
    /// Notes in the profile that it has been seen.
    void closePopup();

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    Ref<SceneObject> PopupContainer;
    Ref<SceneObject> LessThanFiveStarsButtonObjectRef;
    Ref<SceneObject> AntiGuidelineFiveStarsObjectRef;
    Ref<SceneObject> GuidelineFiveStarsObjectRef;
};

}  // namespace corvane
