/*
 * Turns scene documents into trees of objects and keeps the list of loaded scenes, each as a
 * hidden root object. A tree is built complete but asleep, and only then listed and switched on,
 * so a broken document leaves the loaded scenes alone. One per-run record holds the roots and the
 * active scene, and the world's `home` follows the active root except while another scene is
 * coming to life or leaving. Listeners hear of a change last, when that record already shows it.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/next_frame.h"
#include "engine/core/time.h"
#include "engine/data/content.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_description.h"
#include "engine/scene/world.h"

namespace corvane {
namespace {

struct SceneState {
    /// The hidden root of each loaded scene, which bears the scene's name.
    std::vector<Ref<SceneObject>> roots;
    // Turns null when the root is destroyed, which is how `unload` knows that the active scene has
    // gone.
    Ref<SceneObject> activeRoot;
    std::string activeName;
    float activeSince = 0;
    Event<const std::string&> loaded;
    Event<const std::string&, const std::string&> activeChanged;
};

SceneState& scenes() { return runState<SceneState>(); }

Ref<SceneObject> rootOf(std::string_view name) {
    const auto found = std::ranges::find(scenes().roots, name, &SceneObject::name);
    return found == scenes().roots.end() ? nullptr : *found;
}

SceneObject& buildScene(std::string_view path) {
    SceneObject& root = world().makeSceneRoot(Content::nameOf(path));
    try {
        const DataNode& document = Content::referencedBy(path);
        document.allowOnly({"objects"});
        ObjectBuilder builder;
        for (const DataNode& object : document.at("objects").items()) builder.build(expandObject(object), root);
        builder.readFields();
    } catch (...) {
        world().destroyNow(root);
        throw;
    }
    return root;
}

// The arguments stay out of deduction, so `Args` comes from the event alone; a plain string would
// otherwise clash with `const std::string&`.
template <class... Args>
void raise(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    try {
        event(args...);
    } catch (...) {
        Log::caughtException("a scene listener");
    }
}

/// Gives the name of the scene that was active before.
std::string makeActive(SceneObject& root) {
    scenes().activeRoot = world().home = root;
    scenes().activeSince = Time::now();
    return std::exchange(scenes().activeName, root.name());
}

void changeActive(SceneObject& root) {
    const std::string from = makeActive(root);
    raise(scenes().activeChanged, from, std::string(root.name()));
}

/// Objects made without a parent meanwhile belong to the scene that is coming to life.
void bringToLife(SceneObject& root) {
    scenes().roots.emplace_back(root);
    world().home = root;
    root.setActive(true);
    // Still null in `open`, or after the last scene was unloaded; the `makeActive` that follows
    // then sets `home` again.
    world().home = scenes().activeRoot;
}

SceneObject& addEmptyScene() {
    SceneObject& root = world().makeSceneRoot("");
    bringToLife(root);
    return root;
}

/// Objects made without a parent meanwhile go with the scene that is leaving.
void destroyScene(Ref<SceneObject> root) {
    if (!root) return;
    // `root` is the function's own copy, since callers pass an element of `roots` that this line
    // removes.
    std::erase(scenes().roots, root);
    world().home = root;
    world().destroyNow(*root);
    world().home = scenes().activeRoot;
}

}  // namespace

bool Scenes::load(std::string_view name, LoadMode mode) {
    // A copy, because `name` may view the string behind `active()`, which a replacing load
    // changes.
    const std::string sceneName(name);
    Ref<SceneObject> root;
    try {
        root = buildScene("Scenes/" + sceneName);
    } catch (const DataError& error) {
        Log::error(error.what());
        return false;
    }

    if (mode == LoadMode::Replace) {
        while (!scenes().roots.empty()) destroyScene(scenes().roots.front());
        // When "Game" replaces "Menu", `active()` already says "Game" while the new components are
        // created, but `activeChanged("Menu", "Game")` waits until they are.
        const std::string from = makeActive(*root);
        bringToLife(*root);
        raise(scenes().activeChanged, from, sceneName);
    } else {
        bringToLife(*root);
    }
    raise(scenes().loaded, sceneName);
    return true;
}

float Scenes::timeSinceLoad() { return Time::now() - scenes().activeSince; }

bool Scenes::unload(std::string_view name) {
    const Ref<SceneObject> root = rootOf(name);
    if (!root) return false;
    destroyScene(root);
    // The front is the oldest, as roots are added at the back. With none left, an empty scene
    // takes over so that there is still an active one.
    if (!scenes().activeRoot) changeActive(scenes().roots.empty() ? addEmptyScene() : *scenes().roots.front());
    return true;
}

SceneWork Scenes::loadInBackground(std::string name, LoadMode mode) {
    SceneWork work;
    runNextFrame(Callback<>::unowned([work, name = std::move(name), mode] {
        // The load runs in one go inside this callback. `done` is set after a failed load too, so
        // a waiter that cares must ask `isLoaded`.
        load(name, mode);
        *work.done = true;
    }));
    return work;
}

SceneWork Scenes::unloadInBackground(std::string name) {
    SceneWork work;
    runNextFrame(Callback<>::unowned([work, name = std::move(name)] {
        unload(name);
        *work.done = true;
    }));
    return work;
}

bool Scenes::isLoaded(std::string_view name) { return static_cast<bool>(rootOf(name)); }

const std::string& Scenes::active() { return scenes().activeName; }

bool Scenes::setActive(std::string_view name) {
    const Ref<SceneObject> root = rootOf(name);
    if (root && root != scenes().activeRoot) changeActive(*root);
    return static_cast<bool>(root);
}

Event<const std::string&>& Scenes::loaded() { return scenes().loaded; }

Event<const std::string&, const std::string&>& Scenes::activeChanged() { return scenes().activeChanged; }

std::vector<Ref<SceneObject>> Scenes::keptTopLevelObjects() { return world().persistentRoot().children(); }

std::vector<Ref<SceneObject>> Scenes::topLevelObjects() {
    std::vector<Ref<SceneObject>> objects = keptTopLevelObjects();
    for (const Ref<SceneObject>& root : scenes().roots) {
        objects.insert(objects.end(), root->childrenInPlace().begin(), root->childrenInPlace().end());
    }
    return objects;
}

void Scenes::check(std::string_view path) { world().destroyNow(buildScene(path)); }

void Scenes::open() { makeActive(addEmptyScene()); }

void Scenes::close() {
    while (!scenes().roots.empty()) destroyScene(scenes().roots.back());
    // `destroyScene` left `home` at the active root, which is null by now.
    world().home = world().persistentRoot();
}

}  // namespace corvane
