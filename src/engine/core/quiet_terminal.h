#pragma once

namespace corvane {

/// While one exists, what is written to the standard error stream is dropped. System libraries print pages about each
/// device that they try in vain, which would bury our own message.
class QuietTerminal {
public:
    QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    ~QuietTerminal();

private:
    int savedStream;
};

}  // namespace corvane
