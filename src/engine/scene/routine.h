#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace corvane {

namespace detail {
struct RoutineFrame;
struct RoutineTask;
using RoutineCoroutine = std::coroutine_handle<RoutineFrame>;
}  // namespace detail

/// A procedure spread over frames. Write it as a coroutine and hand it to `Component::start`, or `co_await` it inside
/// another routine.
///
///     Routine Door::openLater(float delay) {
///         co_await seconds(delay);
///         co_await slideOpen();
///     }
///
/// It ends for good when its host object is deactivated or destroyed. A routine that is a method also ends when the
/// component it belongs to is destroyed, wherever it is hosted, and keeps alive the asset it belongs to.
class [[nodiscard("a routine does nothing until it is started or awaited")]] Routine {
public:
    explicit Routine(detail::RoutineCoroutine created) : coroutine(created) {}
    Routine(Routine&& other) noexcept : coroutine(other.release()) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return !coroutine; }
    std::coroutine_handle<> await_suspend(detail::RoutineCoroutine caller);
    void await_resume();

    detail::RoutineCoroutine release() { return std::exchange(coroutine, {}); }

private:
    detail::RoutineCoroutine coroutine;
};

/// Something to `co_await`. A wait on time or frames lasts at least one frame.
struct Wait {
    enum class Kind { Frame, PhysicsStep, EndOfFrame, Seconds, RealSeconds };

    Kind kind = Kind::Frame;
    float duration = 0;

    bool await_ready() const { return false; }
    void await_suspend(detail::RoutineCoroutine waiting) const;
    void await_resume() const {}
};

[[nodiscard]] constexpr Wait nextFrame() { return {Wait::Kind::Frame}; }
[[nodiscard]] constexpr Wait nextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// After this frame has been drawn.
[[nodiscard]] constexpr Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Game time, which stands still at time scale 0.
[[nodiscard]] constexpr Wait seconds(float duration) { return {Wait::Kind::Seconds, duration}; }
[[nodiscard]] constexpr Wait realSeconds(float duration) { return {Wait::Kind::RealSeconds, duration}; }

namespace detail {
void waitUntil(RoutineCoroutine waiting, bool (*test)(void*), void* condition);

template <class Condition>
struct ConditionWait {
    Condition condition;

    bool await_ready() { return static_cast<bool>(condition()); }
    void await_suspend(RoutineCoroutine waiting) {
        waitUntil(waiting, [](void* self) { return static_cast<ConditionWait*>(self)->await_ready(); }, this);
    }
    void await_resume() const {}
};
}  // namespace detail

/// Tests the condition now, and then once a frame until it holds.
template <class Condition>
[[nodiscard]] detail::ConditionWait<Condition> until(Condition condition) {
    return {std::move(condition)};
}

/// A started routine. `co_await handle` waits for it to end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<detail::RoutineTask> started) : task(started) {}

    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void stop() const;

    auto operator co_await() const {
        return until([handle = *this] { return !handle.isRunning(); });
    }

private:
    Ref<detail::RoutineTask> task;
};

namespace detail {

/// The promise of one coroutine call. A task is a chain of these, one for each nested routine.
struct RoutineFrame {
    RoutineFrame() = default;

    template <class Self, class... Arguments>
    RoutineFrame(Self& self, Arguments&...) {
        if constexpr (requires { self.weak_from_this(); }) keptAlive = self.weak_from_this().lock();
        if constexpr (std::is_base_of_v<Tracked, Self>) owner = self.handle();
    }

    /// Frames are recycled, so that starting a routine in a fight allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(RoutineCoroutine finished) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    bool hasLostOwner() const { return owner != Handle() && !owner.isAlive(); }

    RoutineTask* task = nullptr;
    RoutineFrame* caller = nullptr;
    Handle owner;
    std::shared_ptr<const void> keptAlive;
    std::exception_ptr exception;
};

template <class T>
constexpr bool kSurvivesWaiting = !std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, std::string_view>;

template <class T>
constexpr bool kIsCapturingLambda = requires { &T::operator(); } && !std::is_empty_v<T>;

template <class... Parameters>
constexpr bool kAreSafeParameters = true;
template <class Self, class... Rest>
constexpr bool kAreSafeParameters<Self, Rest...> =
    !kIsCapturingLambda<std::remove_cvref_t<Self>> && (kSurvivesWaiting<Rest> && ...);

}  // namespace detail
}  // namespace corvane

template <class... Parameters>
struct std::coroutine_traits<corvane::Routine, Parameters...> {
    static_assert(corvane::detail::kAreSafeParameters<Parameters...>,
                  "References, views and lambda captures would dangle after the first wait: "
                  "make the routine a method and take values or Refs");
    using promise_type = corvane::detail::RoutineFrame;
};
