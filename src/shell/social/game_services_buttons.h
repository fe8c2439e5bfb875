#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Text;

/// Signs in to or out of the store's game service, and says which of the two it would do.
class GameServicesLoginButton : public Component {
public:
    static void describe(Type<GameServicesLoginButton>& type);

    void ChangeStatus();

private:
    static constexpr float UpdateFrequency = 1;
    static constexpr float TimeToLogIn = 10;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void refresh();
    void showStatus(bool isSignedIn);
    void giveUpSignIn();
    void TurnOffFade();

    Ref<Text> ButtonText;
    /// Shown only while signed in.
    Ref<SceneObject> achievementsButton;

    float timeStamp = 0;
    float timeStampLogIn = 0;
    /// A sign-in from this button is running.
    bool shouldCancelFade = false;
    bool showsSignedIn = false;
};

class GameServicesAchievementsButton : public Component {
public:
    static void describe(Type<GameServicesAchievementsButton>& type);

    void ShowAchievements();
};

}  // namespace corvane
