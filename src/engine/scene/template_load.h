#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// A template that is built in a later frame. `co_await` it, or poll it.
class TemplateLoad {
public:
    bool isDone() const { return state->isDone; }
    /// None when the path holds no template.
    Ref<SceneObject> result() const { return state->result; }
    auto operator co_await() const {
        return until([load = *this] { return load.isDone(); });
    }

private:
    friend TemplateLoad loadTemplateInBackground(std::string path);

    struct State {
        bool isDone = false;
        Ref<SceneObject> result;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

/// As `loadTemplate`, but never inside the call.
TemplateLoad loadTemplateInBackground(std::string path);

}  // namespace corvane
