/*
 * Defers a template build to a later frame; the queued callback and the returned handle share one
 * state, which keeps the outcome alive.
 */
#include "engine/scene/template_load.h"

#include "engine/core/next_frame.h"
#include "engine/scene/templates.h"

namespace corvane {

TemplateLoad loadTemplateInBackground(std::string path) {
    TemplateLoad load;
    runNextFrame(Callback<>::unowned([state = load.state, path = std::move(path)] {
        state->result = loadTemplate(path);
        state->isDone = true;
    }));
    return load;
}

}  // namespace corvane
