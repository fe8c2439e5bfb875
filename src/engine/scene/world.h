#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/string_map.h"
#include "engine/scene/component.h"

namespace corvane {

/// Owns every object and component and drives their life cycle. Engine-private.
///
/// Two rules make every operation safe inside any callback. A change first brings all flags and indexes up to date and
/// only then runs callbacks, through `settle`, which compares what a component should be with what it is and so may be
/// re-entered. And destroying empties references at once but frees memory only when the frame is over.
class World {
public:
    World();
    ~World();

    /// A hidden object to hold one scene's top-level objects; inactive until switched on.
    SceneObject& makeSceneRoot(std::string_view sceneName);
    SceneObject& persistentRoot() const { return *persistent; }
    SceneObject& templateRoot() const { return *templates; }
    static SceneObject& sceneRootOf(const SceneObject& object);
    /// Where objects without a parent are made.
    Ref<SceneObject> home;

    /// These build quietly: nothing is active, and no callback runs, until `refreshActive`.
    SceneObject& makeObject(detail::Label& name, SceneObject& parent);
    Component& makeComponent(SceneObject& object, const TypeInfo& type, bool enabled = true);
    SceneObject& copyTree(const SceneObject& original, SceneObject& parent);

    void refreshActive(SceneObject& object);
    Component& addComponent(SceneObject& object, const TypeInfo& type);
    void settle(Component& component);
    void reparent(SceneObject& object, SceneObject& parent);
    void rename(SceneObject& object, detail::Label& name, detail::Label* tag);
    static void notifyMoved(const SceneObject& object);

    void destroyLater(SceneObject& object);
    void destroyLater(Component& component);
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    void runDestroys();
    /// Only between frames, when no callback is under way.
    void freeDestroyed();

    void runStarts();
    void runStep(Step step);
    bool hasComponentsIn(Step step) const;
    /// Tells every created component of an active object.
    void notifyFocus(bool hasFocus);
    void notifyPause(bool isPaused);
    void notifyQuit();

    detail::Label& label(std::string_view text);
    detail::Label* existingLabel(std::string_view text);
    const std::vector<detail::ActiveList<Component>*>& activeComponentsByType() const { return typeListsInOrder; }
    /// The types of which a component has been made in this run, whether it started or not, and their bases.
    std::vector<const TypeInfo*> madeTypes() const;
    std::vector<Component*>& scratch() { return scratchStack; }

private:
    struct StepList {
        /// Null where a component has left.
        std::vector<Component*> members;
        std::size_t gaps = 0;
    };
    struct TypeRecord {
        const TypeInfo* type;
        detail::ActiveList<Component> active;
    };

    TypeRecord& recordOf(const TypeInfo& type);
    SceneObject& copyStructure(const SceneObject& original, detail::Label& name, SceneObject& parent);
    void copyFields(const SceneObject& original, SceneObject& copy);
    void setActiveFlags(SceneObject& object, bool active);
    void index(SceneObject& object);
    void unindex(SceneObject& object);
    void run(Component& component);
    void halt(Component& component);
    void joinSteps(Component& component);
    void leaveSteps(Component& component);
    void closeGaps(Step step);
    template <void (Component::*Hook)()>
    void callAll(Step step);
    template <class Action>
    void forEachActive(Action action);
    template <class Action>
    void drainScratch(std::size_t begin, Action action);
    void markDestroyed(SceneObject& object);
    void bury(SceneObject& object);
    void bury(Component& component);
    static bool isDoomed(const Component& component);

    StringMap<detail::Label> labels;
    Ref<SceneObject> persistent;
    Ref<SceneObject> templates;

    std::array<StepList, static_cast<std::size_t>(Step::Count)> steps;
    std::vector<std::unique_ptr<TypeRecord>> typeRecords;
    /// In order of first use in this run, so that searches repeat exactly.
    std::vector<detail::ActiveList<Component>*> typeListsInOrder;
    std::vector<Ref<Component>> waitingToStart;
    std::vector<Ref<Tracked>> doomed;
    std::vector<std::unique_ptr<Tracked>> destroyed;
    std::vector<Component*> scratchStack;
    CopyMap copies;
    /// By `TypeInfo::index`, null for those not made.
    std::vector<const TypeInfo*> madeByIndex;
};

inline World& world() { return runState<World>(); }

}  // namespace corvane
