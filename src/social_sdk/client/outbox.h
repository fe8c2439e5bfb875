#pragma once

#include <deque>
#include <functional>
#include <string>

#include "social_sdk/client/handles.h"

namespace social_sdk {

enum class EConnectionState : int32_t { SOCIAL_CONNECTION_STATES };
enum class ESocialEvent : int32_t { SOCIAL_EVENTS };
enum class EErrorType : int32_t { SOCIAL_ERROR_TYPES };

/// A value in the form in which it leaves the library. A record becomes a new handle; a text is lent.
template <class T>
auto handOut(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.c_str();
    } else if constexpr (std::is_same_v<T, bool>) {
        return toBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else {
        return handles().add(value);
    }
}

template <class T>
auto handOut(const std::optional<T>& record) {
    return record ? handOut(*record) : Handle::None;
}

/// The application's standing callbacks.
struct Delegates {
    template <class Delegate>
    struct Listener {
        std::string label;
        Delegate call = nullptr;
    };

    struct Listeners {
        Listener<OnFriendBecameOnlineCompleteDelegate> friendOnline;
        Listener<OnFriendBecameOfflineCompleteDelegate> friendOffline;
        Listener<OnFriendStateModifiedCompleteDelegate> friendState;
        Listener<OnGetMessagesListenerCompleteDelegate> message;
    } listeners;

    ConnectionStateChangedDelegate stateChanged = nullptr;
    SocialEventDelegate socialEvent = nullptr;
    ErrorVersionTooOldDelegate versionTooOld = nullptr;
    ErrorMaintenanceModeDelegate maintenance = nullptr;
    ErrorCheckInFromAnotherDeviceDelegate anotherDevice = nullptr;
    ErrorPlayerBanned banned = nullptr;
    LogDelegate log = nullptr;
};

/// Callbacks and log lines that wait for the moment at which the application expects them.
class Outbox {
public:
    /// Queues a call. Its handles are made only when it runs, so one that is dropped leaks nothing.
    template <class Delegate, class... Values>
    void post(Delegate delegate, Values... values) {
        if (delegate) {
            calls.push_back(
                {[delegate, ... kept = std::move(values)] { delegate(handOut(kept)...); }, postingCompletions});
        }
    }

    void raise(ESocialEvent event);
    void log(ESCLogLevel category, std::string line);

    /// Runs the calls that are queued now; those that they cause keep waiting.
    void deliver();
    void deliverLog();
    /// Runs now the completions of requests that are still to be delivered, also the rest of a delivery that is under
    /// way, since each request completes once whatever happens to the library; then nothing is delivered any more.
    void close();
    /// While set, what is posted completes a request.
    bool postingCompletions = false;

    Delegates delegates;
    int32_t logLevel = 0;

private:
    struct Call {
        std::function<void()> run;
        bool completesRequest = false;
    };

    std::vector<Call> calls;
    /// The delivery under way, and its next call.
    std::vector<Call> delivering;
    std::size_t next = 0;
    std::deque<std::string> lines;
    bool closed = false;
};

}  // namespace social_sdk
