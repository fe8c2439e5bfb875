#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Animator;

/// Has the animator beside it show or hide a hero panel's skill selection.
class MainMenuCharacterPanel : public Component {
public:
    static void describe(Type<MainMenuCharacterPanel>& type);

    void showSkills();
    void hideSkills();

private:
    void onCreate() override;
    void onStart() override;

    Ref<Animator> animator;
};

}  // namespace corvane
