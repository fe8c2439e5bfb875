/*
 * Declares the QA kit's types with bodies that mostly discard their input and return empty, false
 * or null. Calls to the static entry class store nothing: listeners are dropped and logs vanish,
 * while events all lead to one shared object. The exceptions that hold real data are the command
 * results, the screen's list of options and the plain structs. Callers therefore have to accept
 * null lists and an SDK that never reports itself as initialised.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/geometry.h"
#include "engine/core/vector.h"

/// The interface of the QA-automation kit that test builds may carry. The game calls none of it: here every call
/// answers with the fixed result that a build without the kit gives, so that scene objects may carry its components.
namespace corvane::velta {

// Counts from 1, so 0 is not a named level; LOGGER_ERROR is 5.
enum class LogLevel { LOGGER_TRACE = 1, LOGGER_DEBUG, LOGGER_INFO, LOGGER_WARN, LOGGER_ERROR };
enum class AppEventType { EVENT_LOAD_END = 1, EVENT_START, EVENT_STOP, EVENT_CUSTOM, EVENT_SDK };
// Unlike the two enums above, this one starts at 0.
enum class ScreenshotType { InternalCapture, EngineAPI };

// Failure codes are not all negative: two of the screen-info codes are above 90000. Test for
// failure by comparing with SUCCESS, not by the sign.
struct ResponseCodes {
    static constexpr int SUCCESS = 0;
    static constexpr int ERROR_UNKNOWN = -1;
    static constexpr int ERROR_EXEC_COMMAND_NOT_ENABLED = -10;
    static constexpr int ERROR_EXEC_COMMAND_NOT_SUPPORTED = -12;
    static constexpr int ERROR_EXEC_COMMAND_PARAMETERS = -13;
    static constexpr int ERROR_SCREEN_INFO_NOT_ENABLED = -40;
    static constexpr int ERROR_SCREEN_INFO_NOT_COLLECTED = -42;
    static constexpr int ERROR_SCREENSHOT_NOT_COLLECTED = -52;
    static constexpr int ERROR_SCREENSHOT_BAD_FORMAT = -53;
    static constexpr int ERROR_SCREENSHOT_BAD_COMPRESSION = -54;
    static constexpr int ERROR_SCREENSHOT_BAD_SCALE = -55;
    static constexpr int ERROR_PLAYER_PROFILE_NOT_ENABLED = -80;
    static constexpr int ERROR_PLAYER_PROFILE_NOT_COLLECTED = -82;
    static constexpr int ERROR_SCREEN_INFO_FAILED_BY_GAME = 90041;
    static constexpr int ERROR_SCREEN_INFO_ERROR = 90042;
};

/// The answer to a command of the QA tool: a response when the code is 0, else an error message.
struct ExecCommandResult {
    ExecCommandResult(int errorCode, std::string message);

    // The text lands in Response, as the code is 0. The two factories below leave both strings
    // empty, so only ErrorCode tells what happened.
    static ExecCommandResult Success() { return {ResponseCodes::SUCCESS, "Success"}; }
    static ExecCommandResult NotSupported() { return {ResponseCodes::ERROR_EXEC_COMMAND_NOT_SUPPORTED, ""}; }
    static ExecCommandResult WrongParameters() { return {ResponseCodes::ERROR_EXEC_COMMAND_PARAMETERS, ""}; }

    std::string Response;
    std::string ErrorMessage;
    int ErrorCode = 0;
};

// Plain data for one button on the screen. The centre is stored apart from the rectangle, and
// nothing here keeps the two in step.
struct Button {
    std::string Name;
    std::string Id;
    Vec2 Center;
    Rect PositionRect;
};

struct TextBox {
    std::string Name;
    std::string Id;
    Rect PositionRect;
};

// A base without a template parameter, so lists of different item types can be held and deleted
// through one pointer type.
class IGenericUIListBase {
public:
    virtual ~IGenericUIListBase() = default;
};

template <class T>
class IGenericUIList : public IGenericUIListBase {
public:
    virtual void AddItem(const T& item) = 0;
};

/// Keeps nothing.
template <class T>
class GenericUIList : public IGenericUIList<T> {
public:
    // Accepts the item so that callers can fill a list as usual, but it cannot be read back.
    void AddItem(const T&) override {}
};

class IScreenInfo {
public:
    virtual ~IScreenInfo() = default;
};

/// What the QA tool would learn of the screen. Only the options are kept.
class ScreenInfo : public IScreenInfo {
public:
    void AddOptions(const std::vector<std::string>& names);
    // Matches the whole name exactly, including case.
    bool HasOption(std::string_view name) const;

    void AddScreen(std::string_view, bool) {}
    void SetScreen(std::string_view, bool) {}
    void AddButton(std::string_view, std::string_view, Vec2, const Rect&) {}
    void AddTextBox(std::string_view, std::string_view, const Rect&) {}
    // The reason is dropped, so IsMarkedAsFailure() stays false and GetFailureReason() stays empty
    // even after this call.
    void MarkAsFailed(std::string_view) {}
    std::string GetScreenName() const { return {}; }
    std::string GetFailureReason() const { return {}; }
    // Null even right after adding, and the same holds for the three list calls below. Check the
    // result before calling AddItem on it.
    IGenericUIList<Button>* AddButtonList(std::string_view) { return nullptr; }
    IGenericUIList<Button>* GetButtonList(std::string_view) { return nullptr; }
    IGenericUIList<TextBox>* AddTextBoxList(std::string_view) { return nullptr; }
    IGenericUIList<TextBox>* GetTextBoxList(std::string_view) { return nullptr; }
    bool IsMarkedAsFailure() const { return false; }

    std::vector<std::string> options;
};

class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;
    /// The same event, unchanged.
    AnalyticsEvent& AddParam(std::string_view key, std::string_view value);
};

class AnalyticsEventNull : public AnalyticsEvent {
public:
    /// Shared, and made on first use.
    static AnalyticsEventNull& shared();
};

// An error that can carry the exception that caused it. innerException is null when there was
// none, so check it before rethrowing.
struct InitializationException : std::runtime_error {
    explicit InitializationException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), innerException(std::move(inner)) {}

    std::exception_ptr innerException;
};

/// A component that gives the text id of what its object shows.
class ILocalizationIDProvider {
public:
    virtual std::string GetTextID() const = 0;

protected:
    // Protected and not virtual, so a component cannot be deleted through this interface; whoever
    // owns the component ends its life.
    ~ILocalizationIDProvider() = default;
};

using ExecCommandCallback = Callback<const std::string&, const std::vector<std::string>&>;
using GetScreenInfoCallback = Callback<ScreenInfo&>;
using GetPlayerProfileCallback = Callback<std::string&>;

// The static entry point to the kit. It has no state of its own, so calls may come in any order
// and unregistering needs no earlier registration.
class VELTASDK {
public:
    static constexpr std::string_view VERSION = "2.6.1";

    static void Initialize(std::string_view, std::string_view) {}
    // Stays false even after Initialize(), so code that waits for it to turn true would wait for
    // ever.
    static bool IsInitialized() { return false; }
    // The callback is not kept and so is never called; the other listener pairs behave alike.
    static void RegisterExecCommandListener(const ExecCommandCallback&) {}
    static void UnregisterExecCommandListener(const ExecCommandCallback&) {}
    static void RegisterGetScreenInfoListener(const GetScreenInfoCallback&) {}
    static void UnregisterGetScreenInfoListener(const GetScreenInfoCallback&) {}
    static void RegisterGetPlayerProfileListener(const GetPlayerProfileCallback&) {}
    static void UnregisterGetPlayerProfileListener(const GetPlayerProfileCallback&) {}
    static void AddLog(LogLevel, std::string_view) {}
    // The format is never applied to the arguments, though the caller still evaluates them.
    template <class... Arguments>
    static void AddLogFormat(LogLevel, std::string_view, const Arguments&...) {}
    // Returns a real object and not null, so AddParam can be chained straight on. Each call gives
    // the same shared event, whatever the name.
    static AnalyticsEvent& AddEvent(std::string_view) { return AnalyticsEventNull::shared(); }
    static void AddAppEvent(AppEventType, std::string_view, std::string_view, double) {}
    static void AddAppEvent(AppEventType, std::string_view, std::string_view) {}
    static void SetAndroidScreenshotType(ScreenshotType) {}
};

}  // namespace corvane::velta
