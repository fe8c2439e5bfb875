#include "social_sdk/server/doorbell.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "social_sdk/server/server.h"

namespace social_sdk {

Doorbell::Doorbell(const std::filesystem::path& file) {
    static_assert(Counter::is_always_lock_free);
    if (file.empty()) return;

    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) throw UnopenableServerFile(file, std::string("it cannot be opened: ") + strerror(errno));

    // Reserving the bytes makes a full disk an error here, not a bus error at the first ring.
    void* memory = posix_fallocate(descriptor, 0, sizeof(Counter)) == 0
                       ? mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0)
                       : MAP_FAILED;
    close(descriptor);
    if (memory == MAP_FAILED) throw UnopenableServerFile(file, "it cannot be written");
    rings = static_cast<Counter*>(memory);
    heard = *rings;
}

Doorbell::~Doorbell() {
    if (rings != &unshared) munmap(rings, sizeof(Counter));
}

bool Doorbell::hasRung() {
    const uint32_t now = *rings;
    return std::exchange(heard, now) != now;
}

}  // namespace social_sdk
