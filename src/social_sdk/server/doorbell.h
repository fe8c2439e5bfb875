#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace social_sdk {

/// A counter in a small file that every process using one database maps into memory. Writers ring it, so that
/// the others learn of a change by reading memory and need not poll the database.
class Doorbell {
public:
    /// With an empty path only this object hears it. Throws `UnopenableServerFile` when the file cannot be made.
    explicit Doorbell(const std::filesystem::path& file);
    Doorbell(const Doorbell&) = delete;
    Doorbell& operator=(const Doorbell&) = delete;
    ~Doorbell();

    void ring() { ++*rings; }
    /// Whether anyone has rung since the last call.
    bool hasRung();

private:
    using Counter = std::atomic<uint32_t>;

    Counter unshared = 0;
    Counter* rings = &unshared;
    uint32_t heard = 0;
};

}  // namespace social_sdk
