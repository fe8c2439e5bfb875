#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace corvane {

class Routine;

/// One stored function with an owner. It does nothing when it is empty or its owner is gone, so it never dangles.
///
///     Callback<int> a{this, &Counter::onCoins};          // a method; it may leave the arguments out
///     Callback<int> b{this, [this, id](int n) { ... }};  // a lambda that captures needs an owner too
///     Callback<int> c = &freeFunction;
///
/// Callbacks made from the same owner and method are equal, as are copies. Methods and small lambdas allocate nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) &&
                (std::is_invocable_v<F, Args...> || std::is_invocable_v<F>)
    Callback(F function) {
        store(function);
    }

    template <class Owner, class F>
    Callback(Owner* target, F function) : Callback(Ref<Owner>(target), std::move(function)) {}

    template <class Owner, class F>
    Callback(Ref<Owner> target, F function) : owner(target.handle()), isOwned(true) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            store(bind(target.get(), function));
        } else {
            store(std::move(function));
        }
    }

    /// For a lambda whose captures are certain to outlive the callback.
    template <class F>
    static Callback unowned(F function) {
        Callback callback;
        callback.store(std::move(function));
        return callback;
    }

    /// Runs a copy, so the function may replace or destroy the callback that holds it.
    void operator()(Args... args) const {
        if (!*this) return;
        const Callback copy = *this;
        copy.thunk(copy.closure ? copy.closure.get() : copy.storage.data(), args...);
    }

    explicit operator bool() const { return thunk && (!isOwned || owner.isAlive()); }
    bool isOwnedBy(const Tracked& candidate) const { return owner == candidate.handle(); }
    friend bool operator==(const Callback&, const Callback&) = default;

private:
    template <class Class, class Signature>
    struct BoundMethod {
        Class* target;
        Signature Class::* method;

        template <class... Passed>
        auto operator()(Passed&... args) const -> decltype((target->*method)(args...)) {
            return (target->*method)(args...);
        }
    };

    template <class Class, class Signature>
    static BoundMethod<Class, Signature> bind(std::type_identity_t<Class>* target, Signature Class::* method) {
        return {target, method};
    }

    template <class F>
    static void call(const void* stored, Args&... args) {
        const F& function = *std::launder(static_cast<const F*>(stored));
        if constexpr (std::is_invocable_v<const F&, Args&...>) {
            static_assert(!std::is_same_v<decltype(function(args...)), Routine>, "Call start(routine) in a lambda");
            function(args...);
        } else {
            static_assert(!std::is_same_v<decltype(function()), Routine>, "Call start(routine) in a lambda");
            function();
        }
    }

    template <class F>
    void store(F function) {
        thunk = &call<F>;
        if constexpr (!std::is_trivially_copyable_v<F> || sizeof(F) > sizeof(storage) || alignof(F) > alignof(void*)) {
            closure = std::make_shared<const F>(std::move(function));
        } else if constexpr (!std::is_empty_v<F>) {
            std::memcpy(storage.data(), &function, sizeof(F));
        }
    }

    void (*thunk)(const void* stored, Args&... args) = nullptr;
    alignas(void*) std::array<unsigned char, 3 * sizeof(void*)> storage{};
    std::shared_ptr<const void> closure;
    Handle owner;
    bool isOwned = false;
};

}  // namespace corvane
