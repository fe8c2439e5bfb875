/*
 * Builds, activates, steps and destroys the tree of objects and components. An activation change
 * first sets the flags and lists of a whole subtree, then settles the components it gathered on a
 * shared scratch stack, so callbacks meet a consistent world. A component that begins to run waits
 * in a queue for its start and joins the step lists only then. Destruction deactivates, tells,
 * unlinks and retires, and parks the memory in `destroyed` until that is cleared.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/lists.h"

namespace corvane {
namespace {

constexpr std::size_t kStepCount = static_cast<std::size_t>(Step::Count);

/// Recently added objects are the likeliest to leave again.
template <class T>
void removeFromBack(std::vector<T*>& list, T* item) {
    // `base()` of a reverse iterator points one past its element, so `next` is needed to erase the
    // element itself. An item that is not listed is ignored.
    const auto found = std::find(list.rbegin(), list.rend(), item);
    if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace

World::World() : persistent(makeSceneRoot("Persistent")), templates(makeSceneRoot("Templates")) {
    // Switched on directly, as the root is still empty and no callback is due. The template root
    // stays off, which keeps whatever is built beneath it inactive.
    persistent->activeSelf = persistent->active = true;
}

World::~World() {
    // The roots go first, while the label, type and step lists that burial needs still exist; the
    // members are destroyed only after this body.
    if (persistent) destroyNow(*persistent);
    if (templates) destroyNow(*templates);
    freeDestroyed();
}

detail::Label& World::label(std::string_view text) {
    // One label per text. Objects and other labels keep its address, so an entry has to stay where
    // it is once made.
    if (detail::Label* known = existingLabel(text)) return *known;
    return labels.emplace(text, detail::Label{std::string(text)}).first->second;
}

detail::Label* World::existingLabel(std::string_view text) {
    const auto found = labels.find(text);
    return found == labels.end() ? nullptr : &found->second;
}

World::TypeRecord& World::recordOf(const TypeInfo& type) {
    if (type.index >= typeRecords.size()) typeRecords.resize(type.index + 1);
    // Each record has its own allocation, because `typeListsInOrder` points into it and
    // `typeRecords` may move its elements when it grows.
    std::unique_ptr<TypeRecord>& record = typeRecords[type.index];
    if (!record) {
        record = std::make_unique<TypeRecord>(&type);
        typeListsInOrder.push_back(&record->active);
    }
    return *record;
}

std::vector<const TypeInfo*> World::madeTypes() const {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : madeByIndex) {
        // Adds the type and then each of its bases; a null entry, for a type not made, ends this
        // loop at once.
        for (const TypeInfo* kind = type; kind; kind = kind->base) {
            if (!contains(types, kind)) types.push_back(kind);
        }
    }
    // Sorted by name, so the result does not depend on the order of the type indexes.
    std::ranges::sort(types, {}, &TypeInfo::name);
    return types;
}

// Building.

SceneObject& World::makeSceneRoot(std::string_view sceneName) {
    auto* root = new SceneObject(label(sceneName));
    root->activeSelf = false;
    return *root;
}

SceneObject& World::sceneRootOf(const SceneObject& object) {
    return object.parentObject ? sceneRootOf(*object.parentObject) : const_cast<SceneObject&>(object);
}

SceneObject& World::makeObject(detail::Label& name, SceneObject& parent) {
    auto* object = new SceneObject(name);
    object->parentObject = &parent;
    // A cached answer about the parent, which `reparent` has to renew.
    object->isTopLevel = parent.isSceneRoot();
    parent.childObjects.push_back(object);
    return *object;
}

Component& World::makeComponent(SceneObject& object, const TypeInfo& type, bool enabled) {
    auto* component = static_cast<Component*>(type.create());
    component->ownerObject = &object;
    component->componentType = &type;
    component->enabled = enabled;
    object.components.push_back(component);
    if (type.index >= madeByIndex.size()) madeByIndex.resize(type.index + 1);
    madeByIndex[type.index] = &type;
    object.hasMoveListeners |= (type.steps & Hooks::kMoved) != 0;
    return *component;
}

Component& World::addComponent(SceneObject& object, const TypeInfo& type) {
    if (type.kind != TypeInfo::Kind::Component || !type.create) throw std::logic_error("Cannot add a " + type.name);
    if (!object.isAlive()) throw std::logic_error("Cannot add a " + type.name + " to a destroyed object");
    Component& component = makeComponent(object, type);
    // `makeComponent` leaves the type list alone, so an active object's component is listed here,
    // before `settle` runs callbacks that may search for it. On an inactive object
    // `setActiveFlags` does this later.
    if (object.active) recordOf(type).active.add(component.typeLink, component);
    settle(component);
    return component;
}

SceneObject& World::copyTree(const SceneObject& original, SceneObject& parent) {
    detail::Label& name = *original.nameLabel;
    // The label for copies is remembered on the original's label, so the name is joined only once:
    // "Crate" leads to "Crate(Clone)" for each later copy.
    if (!name.ofCopies) name.ofCopies = &label(name.text + "(Clone)");

    // Made aside and moved in afterwards, because the parent may lie inside the original.
    SceneObject& copy = copyStructure(original, *name.ofCopies, *templates);
    // Runs only once the whole structure exists: a field may refer to any object or component of
    // the original, and `copies` must by then know its counterpart.
    copyFields(original, copy);
    // The map is shared by successive copies, so it must be empty before the next one begins.
    copies.clear();
    reparent(copy, parent);
    return copy;
}

SceneObject& World::copyStructure(const SceneObject& original, detail::Label& name, SceneObject& parent) {
    SceneObject& copy = makeObject(name, parent);
    // Recorded as soon as it is made, so that `copyFields` can lead references to the original
    // over to the copy.
    copies.add(original, copy);
    copy.local = original.local;
    copy.activeSelf = original.activeSelf;
    copy.layerIndex = original.layerIndex;
    copy.tagLabel = original.tagLabel;

    copy.components.reserve(original.components.size());
    for (const Component* component : original.components) {
        copies.add(*component, makeComponent(copy, component->type(), component->enabled));
    }
    copy.childObjects.reserve(original.childObjects.size());
    // Children keep their own names; only the top of the copy gets the new one.
    for (const SceneObject* child : original.childObjects) copyStructure(*child, *child->nameLabel, copy);
    return copy;
}

void World::copyFields(const SceneObject& original, SceneObject& copy) {
    // Walks both trees in step. This relies on `copyStructure` having made components and children
    // in the original's order.
    for (std::size_t i = 0; i < copy.components.size(); ++i) {
        const Component& from = *original.components[i];
        from.type().copy(instanceOf(*copy.components[i]), instanceOf(from), copies);
    }
    for (std::size_t i = 0; i < copy.childObjects.size(); ++i) {
        copyFields(*original.childObjects[i], *copy.childObjects[i]);
    }
}

void World::reparent(SceneObject& object, SceneObject& parent) {
    // The object must have a parent, so a scene root cannot be passed. Active flags are not
    // touched: after a move between an active and an inactive parent, `refreshActive` has to
    // follow.
    removeFromBack(object.parentObject->childObjects, &object);
    parent.childObjects.push_back(&object);
    object.parentObject = &parent;
    object.isTopLevel = parent.isSceneRoot();
    object.markMoved();
}

void World::rename(SceneObject& object, detail::Label& name, detail::Label* tag) {
    // Must come before the labels change, because `unindex` finds the lists to leave through the
    // object's present labels.
    unindex(object);
    object.nameLabel = &name;
    object.tagLabel = tag;
    if (object.active) index(object);
}

void World::notifyMoved(const SceneObject& object) {
    for (Component* component : object.components) {
        if (component->isRunning && (component->type().steps & Hooks::kMoved)) component->onMoved();
    }
}

// Activation.

template <class Action>
void World::drainScratch(std::size_t begin, Action action) {
    // By index: the action may push onto the stack, and pops what it pushed.
    for (std::size_t i = begin, end = scratchStack.size(); i < end; ++i) action(*scratchStack[i]);
    // Cuts back only to the caller's mark, so the entries of an outer drain further down the stack
    // survive a nested one.
    scratchStack.resize(begin);
}

void World::refreshActive(SceneObject& object) {
    const bool parentIsActive = object.isSceneRoot() || object.parentObject->active;
    // All three count: an object that is switched on beneath an inactive parent stays inactive,
    // and one being destroyed can't become active again.
    const bool active = object.activeSelf && parentIsActive && !object.isBeingDestroyed;
    if (active == object.active) return;

    const std::size_t begin = scratchStack.size();
    // Flags for the whole subtree come first and callbacks second, so an `onEnable` that looks at
    // a child or sibling component's object finds its flag already right.
    setActiveFlags(object, active);
    drainScratch(begin, [this](Component& component) { settle(component); });
}

void World::setActiveFlags(SceneObject& object, bool active) {
    object.active = active;
    active ? index(object) : unindex(object);
    for (Component* component : object.components) {
        detail::ActiveList<Component>& ofType = recordOf(component->type()).active;
        if (active) {
            ofType.add(component->typeLink, *component);
        } else {
            ofType.remove(component->typeLink);
            // Routines end with the flags, before any `onDisable` of this change runs.
            component->stopRoutines();
        }
        scratchStack.push_back(component);
    }
    for (SceneObject* child : object.childObjects) {
        const bool childIsActive = active && child->activeSelf && !child->isBeingDestroyed;
        // Goes down only where the flag flips. A child that is switched off was inactive before
        // and stays so with everything beneath it, so its subtree needs no visit.
        if (childIsActive != child->active) setActiveFlags(*child, childIsActive);
    }
}

void World::index(SceneObject& object) {
    // Scene roots stay out of the name and tag lists, so they do not turn up among the named
    // objects.
    if (object.isSceneRoot()) return;
    object.nameLabel->named.add(object.nameLink, object);
    if (object.tagLabel) object.tagLabel->tagged.add(object.tagLink, object);
}

void World::unindex(SceneObject& object) {
    // Also reached for objects that were never indexed, for instance when an inactive one is
    // renamed, so removing an unlinked link must do nothing.
    object.nameLabel->named.remove(object.nameLink);
    if (object.tagLabel) object.tagLabel->tagged.remove(object.tagLink);
}

void World::settle(Component& component) {
    using Life = Component::Life;
    // `onCreate` runs once, when the object is first active, even if the component is disabled.
    // Meanwhile its life is `BeingCreated`, so a nested `settle` neither creates it twice nor
    // enables it early.
    if (component.life == Life::Unborn && component.object().active) {
        component.life = Life::BeingCreated;
        component.guarded([&] { component.onCreate(); });
        // The callback may have destroyed the component; its life has then moved on and must not
        // be set back.
        if (component.life == Life::BeingCreated) component.life = Life::Created;
    }
    // If an enabled, running component's object has just gone inactive, this gives false against a
    // true `isRunning`, and the component is halted. A second call finds both false and does
    // nothing.
    const bool shouldRun = component.life == Life::Created && component.enabled && component.object().active;
    if (shouldRun != component.isRunning) shouldRun ? run(component) : halt(component);
}

void World::run(Component& component) {
    // Set before `onEnable`, so that a `settle` from inside that callback compares against the new
    // state and can halt the component properly.
    component.isRunning = true;
    // Only a started component joins the steps here; otherwise `runStarts` does it. The waiting
    // flag keeps a single queue entry for a component that is halted and run again before its
    // turn.
    if (component.hasStarted) {
        joinSteps(component);
    } else if (!std::exchange(component.isWaitingToStart, true)) {
        waitingToStart.emplace_back(component);
    }
    component.guarded([&] { component.onEnable(); });
}

void World::halt(Component& component) {
    component.isRunning = false;
    // Comes before the callback, so the component gets no further step calls, even when it is
    // halted in the middle of a step.
    leaveSteps(component);
    component.guarded([&] { component.onDisable(); });
}

// Steps.

bool World::isDoomed(const Component& component) {
    // A doomed object takes everything beneath it along, so the component's whole chain of parents
    // is checked.
    for (const SceneObject* object = &component.object(); object; object = object->parentObject) {
        if (object->isDoomed) return true;
    }
    return component.isDoomed;
}

void World::runStarts() {
    // By index: a start may bring more components to life, and they start in this same pass.
    for (std::size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* component = waitingToStart[i].get();
        // The reference is empty if the component was destroyed while it waited.
        if (!component) continue;
        component->isWaitingToStart = false;
        // A halted component drops out here. Its waiting flag was cleared above, so `run` can
        // queue it again later. Doomed ones are not started, and the walk up the parents is spared
        // while nothing is doomed.
        if (!component->isRunning || (!doomed.empty() && isDoomed(*component))) continue;

        // The flag and the steps come before `onStart`: if that callback disables its own
        // component, `halt` finds it in the steps and takes it out again.
        component->hasStarted = true;
        Types::markStarted(component->type());
        joinSteps(*component);
        component->guarded([&] { component->onStart(); });
    }
    waitingToStart.clear();
}

void World::joinSteps(Component& component) {
    component.isInSteps = true;
    for (std::size_t step = 0; step < kStepCount; ++step) {
        // Bit number `step` of the type's mask tells whether it takes part in that step, so the
        // hook bits must follow the order of `Step`.
        if (!(component.type().steps & (1u << step))) continue;
        // The size before the push is the index the component is about to get; `leaveSteps` uses
        // it to find the slot without a search.
        component.placeInStep[step] = static_cast<std::uint32_t>(steps[step].members.size());
        steps[step].members.push_back(&component);
    }
}

void World::leaveSteps(Component& component) {
    if (!std::exchange(component.isInSteps, false)) return;
    for (std::size_t step = 0; step < kStepCount; ++step) {
        if (!(component.type().steps & (1u << step))) continue;
        // Nulled and not erased, because `callAll` may be walking this list, and erasing would
        // shift the places the others have recorded.
        steps[step].members[component.placeInStep[step]] = nullptr;
        ++steps[step].gaps;
    }
}

void World::closeGaps(Step step) {
    const auto index = static_cast<std::size_t>(step);
    StepList& list = steps[index];
    if (std::exchange(list.gaps, 0) == 0) return;
    std::erase(list.members, nullptr);
    // Erasing moves the later members forward: with [a, null, c], c goes from place 2 to place 1.
    // Without the new number, its departure would null a wrong slot.
    for (std::uint32_t place = 0; place < list.members.size(); ++place) list.members[place]->placeInStep[index] = place;
}

template <void (Component::*Hook)()>
void World::callAll(Step step) {
    // Components that join meanwhile wait for the next round.
    const std::vector<Component*>& members = steps[static_cast<std::size_t>(step)].members;
    // Indexes the list anew for each call, since a hook may add members and so move the storage.
    // Slots of components that have left are null.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) component->guarded([component] { (component->*Hook)(); });
    }
}

void World::runStep(Step step) {
    // Starts run first, so a component has had `onStart` before its first step call. Gaps are
    // closed before the walk begins, as that shifts the members.
    runStarts();
    closeGaps(step);
    switch (step) {
        case Step::Physics: return callAll<&Component::onPhysicsStep>(step);
        case Step::Update: return callAll<&Component::onUpdate>(step);
        case Step::Animation: return callAll<&Component::onAnimationStep>(step);
        case Step::Late: return callAll<&Component::onLateUpdate>(step);
        case Step::Last: return callAll<&Component::onLastUpdate>(step);
        case Step::DebugGui: return callAll<&Component::onDebugGui>(step);
        case Step::Count: return;
    }
}

bool World::hasComponentsIn(Step step) const {
    const StepList& list = steps[static_cast<std::size_t>(step)];
    // Components still waiting for their start are not in the list and so do not count.
    return list.members.size() > list.gaps;
}

template <class Action>
void World::forEachActive(Action action) {
    const std::size_t begin = scratchStack.size();
    // Takes a snapshot on the stack, so that callbacks may change the type lists while it is being
    // worked through.
    detail::collectActive(detail::castTable<Component>, scratchStack);
    drainScratch(begin, [&](Component& component) {
        // An earlier callback of the same round may have destroyed or deactivated this component.
        // A disabled one is still told, as only creation and the object's state are asked for.
        if (component.life != Component::Life::Created || !component.object().active) return;
        component.guarded([&] { action(component); });
    });
}

void World::notifyFocus(bool hasFocus) {
    forEachActive([=](Component& component) { component.onAppFocus(hasFocus); });
}

void World::notifyPause(bool isPaused) {
    forEachActive([=](Component& component) { component.onAppPause(isPaused); });
}

void World::notifyQuit() {
    forEachActive([](Component& component) { component.onAppQuit(); });
}

// Destruction.

void World::destroyLater(SceneObject& object) {
    // The flag lets an object onto the list once, however often its destruction is requested.
    if (!std::exchange(object.isDoomed, true)) doomed.emplace_back(object);
}

void World::destroyLater(Component& component) {
    if (!std::exchange(component.isDoomed, true)) doomed.emplace_back(component);
}

void World::runDestroys() {
    // By index: a destruction may doom others, and they go in this same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // An entry is either an object or a component, and the cast that does not fit gives none.
        // So does an entry that is already gone, such as a component whose object was destroyed
        // earlier in the pass.
        if (const Ref<SceneObject> object = doomed[i].as<SceneObject>()) destroyNow(*object);
        if (const Ref<Component> component = doomed[i].as<Component>()) destroyNow(*component);
    }
    doomed.clear();
}

void World::destroyNow(SceneObject& object) {
    // A callback may ask for the same destruction again; the flag ends that nested call at once.
    if (std::exchange(object.isBeingDestroyed, true)) return;
    // With the flag set, this deactivates the whole subtree, so `onDisable` comes before any
    // `onDestroy`.
    refreshActive(object);

    // References into the tree stay good until all of it has been told.
    const std::size_t begin = scratchStack.size();
    markDestroyed(object);
    drainScratch(begin, [](Component& component) {
        const Component::Life before = std::exchange(component.life, Component::Life::BeingDestroyed);
        // A component that was never created gets no `onDestroy`, and one whose own destruction is
        // already under way gets no second.
        if (before == Component::Life::Unborn || before == Component::Life::BeingDestroyed) return;
        component.guarded([&] { component.onDestroy(); });
    });

    if (object.parentObject) removeFromBack(object.parentObject->childObjects, &object);
    bury(object);
}

void World::markDestroyed(SceneObject& object) {
    // Marking each child as well makes a `destroyNow` on it from a callback return at once, since
    // this destruction already covers it.
    object.isBeingDestroyed = true;
    scratchStack.insert(scratchStack.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.childObjects) markDestroyed(*child);
}

void World::destroyNow(Component& component) {
    const Component::Life before = std::exchange(component.life, Component::Life::BeingDestroyed);
    if (before == Component::Life::BeingDestroyed) return;
    // With its life moved on, the component can no longer count as one that should run, so
    // `settle` halts it if it was running.
    settle(component);
    if (before != Component::Life::Unborn) component.guarded([&] { component.onDestroy(); });
    removeFromBack(component.object().components, &component);
    bury(component);
}

void World::bury(SceneObject& object) {
    if (!object.isAlive()) return;
    // The list is taken out of the object before the walk, since burying may still run a callback,
    // which must not alter the vector being walked.
    for (Component* component : std::exchange(object.components, {})) bury(*component);
    for (SceneObject* child : std::exchange(object.childObjects, {})) bury(*child);
    object.isBeingDestroyed = true;
    object.retire();
    // Takes over ownership. The memory outlives the callbacks under way, which may still hold
    // plain pointers to it.
    destroyed.emplace_back(&object);
}

void World::bury(Component& component) {
    if (!component.isAlive()) return;
    component.life = Component::Life::BeingDestroyed;
    // Still running only when a callback destroyed it in the middle of its object's deactivation.
    settle(component);
    // Still listed when a component goes alone while its object stays active; otherwise
    // deactivation has already removed it.
    recordOf(component.type()).active.remove(component.typeLink);
    component.stopRoutines();
    component.retire();
    destroyed.emplace_back(&component);
}

void World::freeDestroyed() { destroyed.clear(); }

}  // namespace corvane
