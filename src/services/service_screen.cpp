/*
 * Lays a template over the game and reports how it was left. `open` creates the screen and stores
 * the callback, and `close` passes the answer on, whether called directly or by the back key,
 * which answers "back".
 */
#include "services/service_screen.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"

namespace corvane {

void ServiceScreen::describe(Type<ServiceScreen>& type) { DESCRIBE_METHODS(type, close); }

Ref<ServiceScreen> ServiceScreen::open(std::string_view name, Callback<const std::string&> onClosed) {
    const Ref<SceneObject> copy = instantiate(loadTemplate("Prefabs/Services/" + std::string(name)));
    copy->setName(name);
    copy->keepAcrossScenes();
    const Ref<ServiceScreen> screen = copy->find<ServiceScreen>();
    screen->closed = std::move(onClosed);
    return screen;
}

void ServiceScreen::onCreate() { Input::refreshed().add(this, &ServiceScreen::readBackKey); }

void ServiceScreen::readBackKey() {
    if (Input::takeBackPress()) close("back");
}

void ServiceScreen::close(std::string answer) {
    destroy(object());
    // The callback is taken out of `closed` before it runs, so it cannot be run a second time,
    // even if it calls `close` itself.
    std::exchange(closed, nullptr)(answer);
}

}  // namespace corvane
