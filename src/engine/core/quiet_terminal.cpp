/*
 * Points standard error at /dev/null for the object's lifetime and puts the saved descriptor back
 * at the end.
 */
#include "engine/core/quiet_terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace corvane {

QuietTerminal::QuietTerminal() : savedStream(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a saved copy the stream could not be restored, so it stays as it is.
    if (savedStream < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietTerminal::~QuietTerminal() {
    if (savedStream < 0) return;
    dup2(savedStream, STDERR_FILENO);
    close(savedStream);
}

}  // namespace corvane
