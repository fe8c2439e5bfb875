/*
 * Turns each message into one line and offers it to the terminal, the file and then the listeners.
 * The level, the open file and the listeners live in one `LogState`, so a change to them applies
 * from the next message on.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <fstream>

#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace corvane {
namespace {

/// A message repeated every frame must not fill the player's disk.
constexpr std::streamoff kMaxLogFileBytes = 16 << 20;

struct LogState {
    Event<const LogMessage&> messages;
    std::ofstream file;
    std::optional<LogKind> terminalLevel = LogKind::Warning;
    bool isRaising = false;
};

}  // namespace

void Log::write(const LogMessage& message) {
    LogState& log = runState<LogState>();
    std::string line = fmt::format("[{:8.2f}] {}: {}", Time::realNow(), enumName(message.kind), message.text);
    if (!message.origin.empty()) line += fmt::format(" (in {})", message.origin);
    line += '\n';

    if (log.terminalLevel && message.kind >= *log.terminalLevel) std::fputs(line.c_str(), stderr);
    // The size is tested before writing, so the last line may pass the limit.
    if (log.file.is_open() && log.file.tellp() < kMaxLogFileBytes) log.file << line << std::flush;

    // A listener that logs comes back here with the flag set: its message still reaches the
    // terminal and file, but raising it again could recurse without end.
    if (std::exchange(log.isRaising, true)) return;
    try {
        log.messages(message);
    } catch (...) {
        // The flag is still set, so listeners do not hear of this failure.
        caughtException("a log listener");
    }
    log.isRaising = false;
}

void Log::caughtException(std::string_view origin) {
    try {
        // Rethrowing recovers the type; with no exception being handled it would end the program.
        throw;
    } catch (const std::exception& exception) {
        write({LogKind::Exception, exception.what(), origin});
    } catch (...) {
        write({LogKind::Exception, "Unknown exception", origin});
    }
}

Event<const LogMessage&>& Log::messages() { return runState<LogState>().messages; }

void Log::openFile(const std::string& path) {
    // Must come before opening, which empties the file at `path`.
    std::rename(path.c_str(), (path + ".old").c_str());
    runState<LogState>().file = std::ofstream(path);
}

void Log::setTerminalLevel(LogKind least) { runState<LogState>().terminalLevel = least; }

void Log::silenceTerminal() { runState<LogState>().terminalLevel.reset(); }

}  // namespace corvane
