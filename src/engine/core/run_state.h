#pragma once

namespace corvane {

namespace detail {
template <class T>
inline T* runStateOf = nullptr;

void onRunEnd(void (*destroy)());
/// Destroys all run state, newest first.
void endRun();
}  // namespace detail

/// The one `T` of this run of the engine: made at first use, destroyed when the engine shuts down, after every scene
/// object. Whatever would be a mutable global lives here, so that each test starts clean.
template <class T>
T& runState() {
    if (!detail::runStateOf<T>) [[unlikely]] {
        detail::runStateOf<T> = new T();
        detail::onRunEnd([] {
            delete detail::runStateOf<T>;
            detail::runStateOf<T> = nullptr;
        });
    }
    return *detail::runStateOf<T>;
}

/// The one `T` of this run if anything has used it yet.
template <class T>
T* existingRunState() {
    return detail::runStateOf<T>;
}

}  // namespace corvane
