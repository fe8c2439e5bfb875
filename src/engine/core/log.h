#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace corvane {

CORVANE_ENUM(LogKind, Info, Warning, Error, Exception);

struct LogMessage {
    LogKind kind;
    std::string_view text;
    /// Where it happened, such as an object's path; may be empty.
    std::string_view origin;

    bool isError() const { return kind == LogKind::Error || kind == LogKind::Exception; }
};

/// Sends messages to the terminal, the log file and whoever listens.
class Log {
public:
    static void info(std::string_view text, std::string_view origin = {}) { write({LogKind::Info, text, origin}); }
    static void warning(std::string_view text, std::string_view origin = {}) {
        write({LogKind::Warning, text, origin});
    }
    static void error(std::string_view text, std::string_view origin = {}) { write({LogKind::Error, text, origin}); }
    static void write(const LogMessage& message);

    /// Logs the exception being handled. Call it only inside a `catch`.
    static void caughtException(std::string_view origin = {});

    /// Raised for every message, except those that a listener itself logs.
    static Event<const LogMessage&>& messages();

    /// Starts a log file, keeping the one before it as "<path>.old".
    static void openFile(const std::string& path);
    /// The least kind of message shown in the terminal; warnings by default.
    static void setTerminalLevel(LogKind least);
    static void silenceTerminal();
};

}  // namespace corvane
