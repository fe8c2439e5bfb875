#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class Typewriter;

/// The robot that chats while the game loads.
class LoadingScreenRobot : public Component {
public:
    static void describe(Type<LoadingScreenRobot>& type);

private:
    void onCreate() override;
    Routine changeLoadingText();

    /// The name of a clip of the model below.
    std::string LoadingAnimation;
    Ref<corvane::Typewriter> Typewriter;
    /// The comments' keys are the prefix and a number from 0 to this one.
    int LastIdNumber = 29;
    std::string IdPrefix = "ROBO_COMMENTS_";

    std::vector<std::string> _texts;
};

}  // namespace corvane
