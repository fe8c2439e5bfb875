#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/type.h"

namespace corvane {

/// The calls that content has bound to an event:
///
///     onClick: [{target: ../.., call: HelpPanel.close}, {target: ./Hint, call: setActive, with: false}]
///
/// `target` defaults to the object itself. A method is a described one, `Type.setEnabled`, or the object's `setActive`.
class BoundCalls {
public:
    /// A method whose argument is of the event's type, and that is given no `with:`, gets the event's value.
    void read(const DataNode& node, const ReadContext& context, const ValueOps* eventValue);
    DataNode write() const;
    void remap(const CopyMap& copies);
    void run(const void* eventValue) const;
    int size() const { return static_cast<int>(calls.size()); }

private:
    struct Call {
        Ref<Tracked> target;
        const MethodInfo* method = nullptr;
        std::shared_ptr<void> argument;
    };

    static Call readCall(const DataNode& node, const ReadContext& context, const ValueOps* eventValue);

    std::vector<Call> calls;
};

/// An event with at most one argument that content can bind too, as a described field. Bound calls run before the
/// listeners added in play, and survive `clear`.
template <class... Args>
class BoundEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    void operator()(Args... args) const {
        const Event<Args...> addedInPlay = *this;
        bound.run(valueAddress(args...));
        addedInPlay(args...);
    }

    int boundCount() const { return bound.size(); }

    BoundCalls bound;

private:
    static const void* valueAddress() { return nullptr; }
    template <class Value>
    static const void* valueAddress(const Value& value) {
        return &value;
    }
};

}  // namespace corvane
