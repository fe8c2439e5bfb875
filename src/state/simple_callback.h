#pragma once

#include <concepts>

#include "engine/core/event.h"

namespace corvane {

/// Any number of handlers without arguments, passed around as a value: `open({this, &Shop::onClosed})`.
/// Calling one without handlers does nothing.
class SimpleCallback : public Event<> {
public:
    SimpleCallback() = default;

    template <std::convertible_to<Callback<>> Handler>
    SimpleCallback(Handler handler) {
        add(std::move(handler));
    }
    template <class Owner, class F>
    SimpleCallback(Owner owner, F function) {
        add(owner, std::move(function));
    }

    explicit operator bool() const { return hasListeners(); }
};

}  // namespace corvane
