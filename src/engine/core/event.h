#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace corvane {

/// A list of listeners, called in the order they were added. A listener whose owner is gone drops out by itself.
///
///     CoinsChanged.add(this, &TopBar::refresh);
///     CoinsChanged(25);
///
/// A raise works on a snapshot: listeners added or removed meanwhile take effect at the next one.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void add(Listener listener) {
        if (!listener) return;
        std::vector<Listener>& list = edit();
        std::erase_if(list, [](const Listener& old) { return !old; });
        list.push_back(std::move(listener));
    }
    template <class Owner, class F>
    void add(Owner owner, F function) {
        add(Listener(owner, std::move(function)));
    }

    /// Removes the most recently added equal listener, if there is one.
    void remove(const Listener& listener) {
        for (std::size_t i = listeners ? listeners->size() : 0; i-- > 0;) {
            if ((*listeners)[i] != listener) continue;
            std::vector<Listener>& list = edit();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    template <class Owner, class F>
    void remove(Owner owner, F function) {
        remove(Listener(owner, std::move(function)));
    }

    void removeOwnedBy(const Tracked& owner) {
        if (listeners) std::erase_if(edit(), [&](const Listener& listener) { return listener.isOwnedBy(owner); });
    }
    void clear() {
        if (listeners) edit().clear();
    }

    bool hasListeners() const {
        if (!listeners) return false;
        for (const Listener& listener : *listeners) {
            if (listener) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const std::vector<Listener>> snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener(args...);
    }

private:
    /// The list is copied only when a raise under way, or a copy of this event, shares it.
    std::vector<Listener>& edit() {
        if (!listeners) {
            listeners = std::make_shared<std::vector<Listener>>();
        } else if (listeners.use_count() > 1) {
            listeners = std::make_shared<std::vector<Listener>>(*listeners);
        }
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};

}  // namespace corvane
