#include <csignal>

#include "app/launch.h"

int main(int argc, char** argv) {
    // A limit on file size should show as a failed write, which the game reports and survives.
    std::signal(SIGXFSZ, SIG_IGN);
    return corvane::launch(corvane::parseCommandLine(argc, argv));
}
