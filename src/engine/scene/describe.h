#pragma once

// Everything that a `describe` function needs. Include it in the .cpp file, not in the header:
//
//     void HealingPad::describe(Type<HealingPad>& type) {
//         DESCRIBE_FIELDS(type, healAmount, rechargeSeconds, glow);
//         DESCRIBE_METHODS(type, recharge);
//     }

#include "engine/data/codec.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/templates.h"

/// Members that content sets, and that are copied with a template and saved with a record.
#define DESCRIBE_FIELDS(type, ...) CORVANE_FOR_EACH(CORVANE_DESCRIBE_FIELD, type, __VA_ARGS__) static_assert(true)
/// Members that play scripts and the inspector may read, and nothing else touches.
#define DESCRIBE_STATE(type, ...) CORVANE_FOR_EACH(CORVANE_DESCRIBE_STATE, type, __VA_ARGS__) static_assert(true)
/// Methods, with at most one argument, that buttons and animation events may call.
#define DESCRIBE_METHODS(type, ...) CORVANE_FOR_EACH(CORVANE_DESCRIBE_METHOD, type, __VA_ARGS__) static_assert(true)

#define CORVANE_MEMBER(type, name) &std::remove_reference_t<decltype(type)>::Described::name
#define CORVANE_DESCRIBE_FIELD(type, name) type.field(#name, CORVANE_MEMBER(type, name));
#define CORVANE_DESCRIBE_STATE(type, name) type.state(#name, CORVANE_MEMBER(type, name));
#define CORVANE_DESCRIBE_METHOD(type, name) type.template method<CORVANE_MEMBER(type, name)>(#name);

// Applies a macro to each of up to 80 names. The preprocessor has no loops, so each rescan peels off one more.
#define CORVANE_FOR_EACH(macro, type, ...) CORVANE_RESCAN_64(CORVANE_EACH(macro, type, __VA_ARGS__))
#define CORVANE_EACH(macro, type, name, ...) \
    macro(type, name) __VA_OPT__(CORVANE_EACH_AGAIN CORVANE_PARENTHESES(macro, type, __VA_ARGS__))
#define CORVANE_EACH_AGAIN() CORVANE_EACH
#define CORVANE_PARENTHESES ()
#define CORVANE_RESCAN_64(...) CORVANE_RESCAN_16(CORVANE_RESCAN_16(CORVANE_RESCAN_16(CORVANE_RESCAN_16(__VA_ARGS__))))
#define CORVANE_RESCAN_16(...) CORVANE_RESCAN_4(CORVANE_RESCAN_4(CORVANE_RESCAN_4(CORVANE_RESCAN_4(__VA_ARGS__))))
#define CORVANE_RESCAN_4(...) CORVANE_RESCAN(CORVANE_RESCAN(CORVANE_RESCAN(CORVANE_RESCAN(__VA_ARGS__))))
#define CORVANE_RESCAN(...) __VA_ARGS__

namespace corvane {

/// An object, or the first component of class `T` on the object that the reference names.
template <class T>
struct Codec<Ref<T>> {
    static void read(Ref<T>& value, const DataNode& node, const ReadContext& context) {
        const Ref<SceneObject> object = objectFromContent(node, context.object);
        if constexpr (std::is_same_v<T, SceneObject>) {
            value = object;
        } else {
            value = object ? object->template find<T>() : Ref<T>();
            if (object && !value) node.fail("'" + node.asText() + "' has no " + typeName<T>());
        }
    }

    static DataNode write(const Ref<T>& value) {
        if (const Ref<SceneObject> object = value.template as<SceneObject>()) return object->path();
        if (const Ref<Component> component = value.template as<Component>()) return component->object().path();
        return {};
    }

    static void remap(Ref<T>& value, const CopyMap& copies) {
        Tracked* copy = copies.copyOf(value.handle());
        if (!copy) return;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            value = static_cast<T*>(copy);
        } else {
            value = dynamic_cast<T*>(copy);
        }
    }
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void read(BoundEvent<Args...>& value, const DataNode& node, const ReadContext& context) {
        const ValueOps* eventValue = nullptr;
        ((eventValue = &valueOps<std::remove_cvref_t<Args>>()), ...);
        value.bound.read(node, context, eventValue);
    }

    static DataNode write(const BoundEvent<Args...>& value) { return value.bound.write(); }

    /// A copy keeps the bound calls only.
    static void remap(BoundEvent<Args...>& value, const CopyMap& copies) {
        value.clear();
        value.bound.remap(copies);
    }
};

namespace detail {

template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> argumentOf(Result (Class::*)(Argument));
template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> argumentOf(Result (Class::*)(Argument) const);

template <class T, auto Method, class... Argument>
void callDescribed(void* instance, [[maybe_unused]] const void* argument) {
    T& self = *static_cast<T*>(instance);
    const auto call = [&] { return (self.*Method)(*static_cast<const Argument*>(argument)...); };
    if constexpr (std::is_same_v<decltype(call()), Routine>) {
        self.start(call());
    } else {
        call();
    }
}

template <class T, auto Method>
MethodInfo describeMethod(std::string_view name) {
    if constexpr (std::is_invocable_v<decltype(Method), T&>) {
        return {name, 0, nullptr, &callDescribed<T, Method>};
    } else {
        using Argument = decltype(argumentOf(Method));
        return {name, 0, &valueOps<Argument>(), &callDescribed<T, Method, Argument>};
    }
}

}  // namespace detail
}  // namespace corvane
