#pragma once

// How a completion finds its ask again. Only the sources of the asks include this.

#include <algorithm>
#include <tuple>

#include "backend/client/social_sdk.h"
#include "backend/native/native_functions.h"
#include "state/debug.h"

namespace corvane::native {

/// Takes the ask out of the pending table. When it is not there, or is of another kind, the error is logged.
template <class A>
std::shared_ptr<A> takeAsk(std::string_view callbackName, uint32_t askId) {
    const Ref<SocialSDK> sdk = SocialSDK::Instance();
    std::shared_ptr<A> ask = sdk ? sdk->Asks().FindAndRemoveAskWithID<A>(askId) : nullptr;
    if (!ask) Debug::LogError(std::string(callbackName) + ": Ask not found with id: " + std::to_string(askId));
    return ask;
}

/// The type in which a result of type `T` leaves the library.
template <class T>
using Raw =
    std::conditional_t<std::is_base_of_v<BaseData, T>, Handle,
                       std::conditional_t<std::is_same_v<T, std::string>, Text,
                                          std::conditional_t<std::is_same_v<T, bool>, Bool,
                                                             std::conditional_t<std::is_enum_v<T>, int32_t, T>>>>;

template <class T>
T takeResult(Raw<T> raw) {
    if constexpr (std::is_same_v<T, std::string>) {
        return received(raw).value_or("");
    } else {
        return T(received(raw));
    }
}

template <size_t N>
struct CallbackName {
    consteval CallbackName(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    char text[N];
};

template <class Step>
struct StepOf;

template <class Owner, class... Results>
struct StepOf<void (Owner::*)(std::string, Results...)> {
    using Ask = Owner;
};

template <class A, auto Step, CallbackName name, class = decltype(Step)>
struct Completion;

template <class A, auto Step, CallbackName name, class Owner, class... Results>
struct Completion<A, Step, name, void (Owner::*)(std::string, Results...)> {
    static void call(uint32_t askId, Text label, Raw<Results>... raw) {
        std::tuple results{takeResult<Results>(raw)...};
        if (const std::shared_ptr<A> ask = takeAsk<A>(name.text, askId)) {
            std::apply([&](Results&... values) { ((*ask).*Step)(received(label).value_or(""), std::move(values)...); },
                       results);
        }
    }
};

/// The completion callback of the asks of a class, which hands the label and the library's results to the ask's
/// completion step `Step`, which stores them and finishes the ask. Records are wrapped before the ask is looked for, so
/// they are released even when it is not found.
template <auto Step, CallbackName name>
constexpr auto completion = &Completion<typename StepOf<decltype(Step)>::Ask, Step, name>::call;

/// The same for the asks of class `A`, whose step a base class has.
template <class A, auto Step, CallbackName name>
constexpr auto completionOf = &Completion<A, Step, name>::call;

}  // namespace corvane::native
