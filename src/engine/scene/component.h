#pragma once

#include <array>
#include <concepts>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace corvane {

class Collider;
struct Collision;

/// The calls that come round every frame. A component pays only for those it overrides.
enum class Step { Physics, Update, Animation, Late, Last, DebugGui, Count };

/// A piece of behaviour on a scene object. Override the hooks you need; a subclass that overrides a hook of its base
/// calls the base's itself. An exception that leaves a hook is logged with the object's path, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& object() const { return *ownerObject; }
    const TypeInfo& type() const { return *componentType; }

    bool isEnabled() const { return enabled; }
    /// A disabled component gets no start or update, but answers calls, gets contacts and keeps its routines.
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enabled && ownerObject->isActive() && isAlive(); }

    template <class T>
    Ref<T> find() const {
        return object().find<T>();
    }
    template <class T>
    Ref<T> findInChildren(Search search = Search::ActiveOnly) const {
        return object().findInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> findAllInChildren(Search search = Search::ActiveOnly) const {
        return object().findAllInChildren<T>(search);
    }
    template <class T>
    Ref<T> findInParents() const {
        return object().findInParents<T>();
    }

    /// Hosts a routine here and runs it to its first wait. On an inactive object it does nothing.
    RoutineHandle start(Routine routine);
    void stopRoutines();

    /// Calls a method of this component, or a lambda, after a delay in game time. Such calls go on while the object is
    /// inactive and die with the component.
    template <class F>
    void callAfter(float delay, F function) {
        scheduleCall(delay, -1, bound(std::move(function)));
    }
    template <class F>
    void callRepeating(float firstDelay, float interval, F function) {
        scheduleCall(firstDelay, interval > 0 ? interval : 0, bound(std::move(function)));
    }
    template <class C, class Signature>
    void cancelCall(Signature C::* method) {
        const Callback<> callback = bound(method);
        cancelCalls(&callback);
    }
    void cancelCalls() { cancelCalls(nullptr); }
    template <class C, class Signature>
    bool isCallPending(Signature C::* method) {
        return hasCall(bound(method));
    }

    /// Runs `action`, logging what it throws against this component; false when it threw.
    template <class Action>
    bool guarded(Action&& action) const {
        try {
            action();
            return true;
        } catch (...) {
            reportException();
            return false;
        }
    }

protected:
    /// Once, when the object first becomes active, even if the component is disabled. Described fields are already set.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update; never again on reuse from a pool.
    virtual void onStart() {}
    /// Also on destroy, unload and quit, when partners may be gone.
    virtual void onDisable() {}
    /// Only for a component that was created.
    virtual void onDestroy() {}

    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    /// After animation has posed the bones.
    virtual void onAnimationStep() {}
    virtual void onLateUpdate() {}
    /// After every late update, and once more at quit: for saving.
    virtual void onLastUpdate() {}
    virtual void onDebugGui() {}

    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

    /// Notices to every component of an active object.
    virtual void onAppFocus(bool /*hasFocus*/) {}
    virtual void onAppPause(bool /*isPaused*/) {}
    virtual void onAppQuit() {}

    /// For engine components that mirror the pose elsewhere: it, or the layer, has changed since `worldMatrix()` was
    /// last read. Called only while enabled, and only to take a note: it must change nothing in the scene.
    virtual void onMoved() {}

private:
    friend class Scheduler;
    friend class World;
    friend struct Hooks;

    enum class Life : std::uint8_t { Unborn, BeingCreated, Created, BeingDestroyed };

    template <class F>
    Callback<> bound(F function) {
        return {this, std::move(function)};
    }
    template <class C, class Signature>
    Callback<> bound(Signature C::* method) {
        return {static_cast<C*>(this), method};
    }
    void scheduleCall(float delay, float interval, Callback<> callback);
    void cancelCalls(const Callback<>* callback);
    bool hasCall(const Callback<>& callback) const;
    void reportException() const;

    SceneObject* ownerObject = nullptr;
    const TypeInfo* componentType = nullptr;
    detail::RoutineTask* routines = nullptr;
    detail::ListLink<Component> typeLink;
    std::array<std::uint32_t, static_cast<std::size_t>(Step::Count)> placeInStep{};
    Life life = Life::Unborn;
    bool enabled = true;
    /// Between `onEnable` and `onDisable`.
    bool isRunning = false;
    bool hasStarted = false;
    bool isWaitingToStart = false;
    bool isInSteps = false;
    bool isDoomed = false;
};

/// How the engine's systems reach the protected hooks: `(component.*Hooks::triggerEnter)(other)`.
struct Hooks {
    static constexpr auto triggerEnter = &Component::onTriggerEnter;
    static constexpr auto triggerStay = &Component::onTriggerStay;
    static constexpr auto triggerExit = &Component::onTriggerExit;
    static constexpr auto collisionEnter = &Component::onCollisionEnter;
    static constexpr auto collisionStay = &Component::onCollisionStay;
    static constexpr auto collisionExit = &Component::onCollisionExit;

    /// Bits of `TypeInfo::steps` beyond the steps themselves.
    static constexpr unsigned kMoved = 1u << static_cast<unsigned>(Step::Count);
    static constexpr unsigned kTriggerStay = kMoved << 1;
    static constexpr unsigned kCollisionStay = kMoved << 2;
    /// Any of the six contact hooks.
    static constexpr unsigned kContacts = kMoved << 3;

    static constexpr unsigned bit(Step step) { return 1u << static_cast<unsigned>(step); }

    /// A hook is inherited when naming it through `T` still gives `Component`'s own. An override, private or not, fails
    /// that test.
    template <class T>
    static constexpr unsigned overriddenBy() {
#define CORVANE_IF_OVERRIDDEN(hook, bits) \
    (requires { requires std::same_as<decltype(&T::hook), decltype(&Component::hook)>; } ? 0u : (bits))
        return CORVANE_IF_OVERRIDDEN(onPhysicsStep, bit(Step::Physics)) |
               CORVANE_IF_OVERRIDDEN(onUpdate, bit(Step::Update)) |
               CORVANE_IF_OVERRIDDEN(onAnimationStep, bit(Step::Animation)) |
               CORVANE_IF_OVERRIDDEN(onLateUpdate, bit(Step::Late)) |
               CORVANE_IF_OVERRIDDEN(onLastUpdate, bit(Step::Last)) |
               CORVANE_IF_OVERRIDDEN(onDebugGui, bit(Step::DebugGui)) | CORVANE_IF_OVERRIDDEN(onMoved, kMoved) |
               CORVANE_IF_OVERRIDDEN(onTriggerEnter, kContacts) | CORVANE_IF_OVERRIDDEN(onTriggerExit, kContacts) |
               CORVANE_IF_OVERRIDDEN(onTriggerStay, kContacts | kTriggerStay) |
               CORVANE_IF_OVERRIDDEN(onCollisionEnter, kContacts) | CORVANE_IF_OVERRIDDEN(onCollisionExit, kContacts) |
               CORVANE_IF_OVERRIDDEN(onCollisionStay, kContacts | kCollisionStay);
#undef CORVANE_IF_OVERRIDDEN
    }
};

namespace detail {

template <class T>
constexpr unsigned stepsOverriddenBy() {
    return Hooks::overriddenBy<T>();
}

/// Where the `T` lies in a component of each type. Each pair of types costs one `dynamic_cast`, ever.
class CastTable {
public:
    explicit constexpr CastTable(void* (*slowCast)(Component&)) : cast(slowCast) {}

    void* apply(Component& component) {
        const std::size_t index = component.type().index;
        if (index >= offsets.size() || offsets[index] == kUnknown) [[unlikely]]
            learn(component);
        return offsets[index] == kUnrelated ? nullptr : reinterpret_cast<char*>(&component) + offsets[index];
    }

private:
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kUnrelated = kUnknown + 1;

    void learn(Component& component);

    void* (*cast)(Component&);
    std::vector<std::int32_t> offsets;
};

template <class T>
inline constinit CastTable castTable([](Component& component) -> void* { return dynamic_cast<T*>(&component); });

template <class T>
Ref<T> castComponent(Component& component) {
    void* found = castTable<T>.apply(component);
    return found ? Ref<T>(static_cast<T*>(found), component.handle()) : Ref<T>();
}

/// Appends the components of active objects that the table's class matches, oldest first within each type.
void collectActive(CastTable& table, std::vector<Component*>& found);
Component* firstActive(CastTable& table);

/// The components that an object had when this was made, kept on a stack that is reused.
class ComponentSnapshot {
public:
    explicit ComponentSnapshot(const SceneObject& object);
    ComponentSnapshot(const ComponentSnapshot&) = delete;
    ~ComponentSnapshot() { stack.resize(begin); }

    std::size_t size() const { return count; }
    Component& operator[](std::size_t index) const { return *stack[begin + index]; }

private:
    std::vector<Component*>& stack;
    std::size_t begin;
    std::size_t count;
};

}  // namespace detail

/// A component of that class or interface on any active object, enabled or not. Cheap enough to poll.
template <class T>
Ref<T> findAny() {
    Component* found = detail::firstActive(detail::castTable<T>);
    return found ? detail::castComponent<T>(*found) : Ref<T>();
}

template <class T>
std::vector<Ref<T>> findEvery() {
    std::vector<Component*> components;
    detail::collectActive(detail::castTable<T>, components);
    std::vector<Ref<T>> found;
    for (Component* component : components) found.push_back(detail::castComponent<T>(*component));
    return found;
}

template <class T>
Ref<T> SceneObject::add() {
    static_assert(std::is_default_constructible_v<T>, "A component needs a public default constructor");
    const Ref<Component> added = add(typeInfo<T>());
    return static_cast<T*>(added.get());
}

template <class T>
Ref<T> SceneObject::findOrAdd() {
    const Ref<T> found = find<T>();
    return found ? found : add<T>();
}

template <class T>
Ref<T> SceneObject::find() const {
    for (Component* component : components) {
        if (const Ref<T> found = detail::castComponent<T>(*component)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::findAll() const {
    std::vector<Ref<T>> all;
    for (Component* component : components) {
        if (const Ref<T> found = detail::castComponent<T>(*component)) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> SceneObject::findInChildren(Search search) const {
    Ref<T> found;
    walk(search, [&](const SceneObject& object) { return static_cast<bool>(found = object.find<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::findAllInChildren(Search search) const {
    std::vector<Ref<T>> all;
    walk(search, [&](const SceneObject& object) {
        for (const Ref<T>& found : object.findAll<T>()) all.push_back(found);
        return false;
    });
    return all;
}

template <class T>
Ref<T> SceneObject::findInParents() const {
    for (const SceneObject* object = this; object; object = object->parentObject) {
        if (const Ref<T> found = object->find<T>()) return found;
    }
    return {};
}

template <class T, class Action>
void SceneObject::forEach(Action action) {
    const detail::ComponentSnapshot snapshot(*this);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        if (const Ref<T> found = detail::castComponent<T>(snapshot[i])) snapshot[i].guarded([&] { action(*found); });
    }
}

}  // namespace corvane
