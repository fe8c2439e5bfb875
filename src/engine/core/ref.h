#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace corvane {

/// Names one lifetime of one tracked thing. A slot is reused, but never with the same generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool isAlive() const;
    friend bool operator==(Handle, Handle) = default;
};

namespace detail {
constexpr std::uint32_t kMaxTrackedSlots = 1u << 22;
/// Zero-filled address space: only the pages in use take memory.
inline std::uint32_t slotGenerations[kMaxTrackedSlots];
[[noreturn]] void throwEmptyReference(const char* function);
}  // namespace detail

inline bool Handle::isAlive() const { return generation != 0 && detail::slotGenerations[slot] == generation; }

/// The base of everything that a `Ref` can point to or that can own a listener. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is a new identity.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { retire(); }

    Handle handle() const { return identity; }
    bool isAlive() const { return identity.isAlive(); }

protected:
    /// Empties every reference to this thing now, ahead of its destructor.
    void retire();
    /// Empties every reference to this thing and gives it a new identity, for records that are reused.
    void renew();

private:
    Handle identity;
};

/// A reference that reads as none once its target is gone. Using an empty one throws.
/// `T` is a tracked class or an interface that one implements, and may be incomplete where the reference is only kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : pointer(&target), identity(trackedPart(target).handle()) {}
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }
    /// For callers that already know the handle of the tracked thing that `target` is part of.
    Ref(T* target, Handle handle) : pointer(target), identity(handle) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.get()), identity(other.handle()) {}

    T* get() const { return identity.isAlive() ? pointer : nullptr; }
    T* operator->() const {
        if (!identity.isAlive()) [[unlikely]]
            detail::throwEmptyReference(__PRETTY_FUNCTION__);
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return identity.isAlive(); }
    Handle handle() const { return identity; }

    /// The same target as another class or interface; none when it is not one.
    template <class U>
    Ref<U> as() const {
        U* converted = dynamic_cast<U*>(get());
        return converted ? Ref<U>(converted, identity) : Ref<U>();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    static const Tracked& trackedPart(const T& target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target;
        } else {
            return dynamic_cast<const Tracked&>(target);
        }
    }

    T* pointer = nullptr;
    Handle identity;
};

}  // namespace corvane

template <class T>
struct std::hash<corvane::Ref<T>> {
    std::size_t operator()(const corvane::Ref<T>& ref) const { return ref.handle().slot; }
};
