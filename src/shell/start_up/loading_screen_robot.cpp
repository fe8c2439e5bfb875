/*
 * Plays the robot's animation and shows a randomly picked comment, with a new pick every five
 * seconds.
 */
#include "shell/start_up/loading_screen_robot.h"

#include "campaign/text/typewriter.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/describe.h"
#include "shell/localization/localizer.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {

void LoadingScreenRobot::describe(Type<LoadingScreenRobot>& type) {
    DESCRIBE_FIELDS(type, LoadingAnimation, Typewriter, LastIdNumber, IdPrefix);
}

void LoadingScreenRobot::onCreate() {
    findInChildren<ClipPlayer>()->play(LoadingAnimation);
    // The last number is included: 29 gives 30 texts, from `ROBO_COMMENTS_0` to
    // `ROBO_COMMENTS_29`. They must be loaded before the routine starts, since it picks from them.
    for (int id = 0; id <= LastIdNumber; ++id) _texts.push_back(Localizer::text(IdPrefix + std::to_string(id)));
    start(changeLoadingText());
}

Routine LoadingScreenRobot::changeLoadingText() {
    while (true) {
        Typewriter->setText(Utils::randomFromArray(_texts));
        co_await WaitUtils::General::WaitFor5000Ms;
    }
}

}  // namespace corvane
