#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace corvane {

class SceneObject;

enum class LoadMode { Replace, Add };

/// A load or unload that goes on over frames. `co_await` it, or poll it.
class SceneWork {
public:
    bool isDone() const { return *done; }
    auto operator co_await() const {
        return until([work = *this] { return work.isDone(); });
    }

private:
    friend class Scenes;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

/// The loaded scenes. Scene "Game" is the file Scenes/Game.yaml, a list of `objects:`.
///
/// A load creates and enables every active component in file order, then raises `activeChanged` (when it replaces) and
/// `loaded`; the components start before the next phase of the frame.
class Scenes {
public:
    /// False, with an error logged and nothing changed, when the scene is missing or broken.
    static bool load(std::string_view name, LoadMode mode = LoadMode::Replace);
    static SceneWork loadInBackground(std::string name, LoadMode mode = LoadMode::Replace);
    /// Unloading the active scene makes the oldest remaining one active. False when no such scene is loaded.
    static bool unload(std::string_view name);
    static SceneWork unloadInBackground(std::string name);

    static bool isLoaded(std::string_view name);
    /// The scene that takes new objects without a parent. Its name is empty when no scene file is loaded.
    static const std::string& active();
    static bool setActive(std::string_view name);
    /// Game seconds since the active scene was loaded, or made active.
    static float timeSinceLoad();

    static Event<const std::string& /*name*/>& loaded();
    static Event<const std::string& /*from*/, const std::string& /*to*/>& activeChanged();

    /// The top-level objects of every scene, active or not, those that survive loads first.
    static std::vector<Ref<SceneObject>> topLevelObjects();
    /// Only those that survive loads.
    static std::vector<Ref<SceneObject>> keptTopLevelObjects();

    /// Builds a scene without bringing it to life, and throws `DataError` for what is wrong with it.
    static void check(std::string_view path);

    /// For the engine: begins with an empty scene, and ends with none.
    static void open();
    static void close();
};

}  // namespace corvane
