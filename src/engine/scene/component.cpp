/*
 * Connects components to the run's Scheduler and World. Routines and delayed calls are handed over
 * together with the component they belong to, so they can be stopped or looked up by it. The rest
 * finds active components by a C++ type, with a table that remembers per described type where the
 * wanted part lies.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace corvane {

void Component::setEnabled(bool on) {
    // The flag is set before the world settles the component, and setting the same value again
    // does nothing.
    if (std::exchange(enabled, on) != on) world().settle(*this);
}

RoutineHandle Component::start(Routine routine) { return runState<Scheduler>().start(*this, std::move(routine)); }

void Component::stopRoutines() {
    if (routines) runState<Scheduler>().stopAll(*this);
}

void Component::scheduleCall(float delay, float interval, Callback<> callback) {
    runState<Scheduler>().callLater(*this, delay, interval, std::move(callback));
}

void Component::cancelCalls(const Callback<>* callback) { runState<Scheduler>().cancelCalls(*this, callback); }

bool Component::hasCall(const Callback<>& callback) const { return runState<Scheduler>().hasCall(*this, &callback); }

void Component::reportException() const { Log::caughtException(object().path() + ":" + type().name); }

void detail::CastTable::learn(Component& component) {
    const std::size_t index = component.type().index;
    // Learning index 5 in an empty table makes six slots, of which 0 to 4 stay unknown.
    if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);
    const char* part = static_cast<char*>(cast(component));
    // An offset of 0 is a valid answer, so a failed cast needs its own mark.
    offsets[index] = part ? static_cast<std::int32_t>(part - reinterpret_cast<char*>(&component)) : kUnrelated;
}

void detail::collectActive(CastTable& table, std::vector<Component*>& found) {
    for (const ActiveList<Component>* list : world().activeComponentsByType()) {
        // A list holds components of one type, so its first item answers for all of them.
        if (!list->first || !table.apply(*list->first->item)) continue;
        for (const ListLink<Component>* link = list->first; link; link = link->next) found.push_back(link->item);
    }
}

Component* detail::firstActive(CastTable& table) {
    for (const ActiveList<Component>* list : world().activeComponentsByType()) {
        // Takes the oldest of the first list that fits, not the oldest across all types.
        if (list->first && table.apply(*list->first->item)) return list->first->item;
    }
    return nullptr;
}

detail::ComponentSnapshot::ComponentSnapshot(const SceneObject& object)
    : stack(world().scratch()), begin(stack.size()), count(object.componentsInPlace().size()) {
    // Added on top of a shared stack, after `begin` has noted its old size. A position stays valid
    // when the stack grows and moves, where a pointer would not.
    stack.insert(stack.end(), object.componentsInPlace().begin(), object.componentsInPlace().end());
}

}  // namespace corvane
