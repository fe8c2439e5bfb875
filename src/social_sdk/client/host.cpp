#include "social_sdk/client/host.h"

#include <chrono>
#include <fstream>
#include <random>

#include "social_sdk/server/embedded_server.h"

namespace social_sdk {
namespace {

constexpr auto kInstallIdFileName = "backend-install-id";
constexpr auto kBackendFileName = "backend.db";

std::filesystem::path fileIn(const std::filesystem::path& folder, const char* name) {
    std::error_code reportedWhenOpening;
    std::filesystem::create_directories(folder, reportedWhenOpening);
    return folder / name;
}

/// Renames the file, with its log and bell, to the first free `<name>.damaged-<n>`, and gives that path.
std::filesystem::path setAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path kept;
    for (int n = 1; kept.empty() || std::filesystem::exists(kept, error); ++n) {
        kept = file.string() + ".damaged-" + std::to_string(n);
    }
    for (const char* suffix : {"-wal", "-shm", "-journal", "-bell", ""}) {
        std::filesystem::rename(file.string() + suffix, kept.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw ServerError("cannot set aside the damaged file " + file.string() + ": " + error.message());
        }
    }
    return kept;
}

}  // namespace

int64_t Host::systemTime() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

std::string Host::installId() const {
    if (cacheFolder.empty()) return "nameless";

    const auto file = fileIn(cacheFolder, kInstallIdFileName);
    std::string id;
    if (std::ifstream(file) >> id) return id;

    std::random_device random;
    for (int part = 0; part < 4; ++part) id += (part > 0 ? "-" : "") + std::to_string(random());
    if (!(std::ofstream(file) << id << std::endl)) throw ServerError("cannot write " + file.string());
    return id;
}

std::shared_ptr<Server> Host::connect(const std::string& address) {
    if (!online) throw ServerError("the network is down");
    if (address != kEmbeddedAddress) throw ServerError("there is no server at " + address);
    return openEmbeddedServer();
}

std::shared_ptr<EmbeddedServer> Host::openEmbeddedServer() {
    if (!backendFile.empty()) return openFile(backendFile);
    if (!cacheFolder.empty()) return openFile(fileIn(cacheFolder, kBackendFileName));
    if (!inMemory) inMemory = std::make_shared<EmbeddedServer>(std::filesystem::path(), localTime);
    return inMemory;
}

std::shared_ptr<EmbeddedServer> Host::openFile(const std::filesystem::path& file) {
    try {
        return std::make_shared<EmbeddedServer>(file, localTime);
    } catch (const DamagedServerFile& damage) {
        // Without its file the backend starts afresh: the install gets a new account, and the game's own profile stays.
        const std::filesystem::path kept = setAside(file);
        warn("The backend file " + file.string() + " cannot be read (" + damage.what() + "). It is kept as " +
             kept.string() + ", and a new one is started.");
        return std::make_shared<EmbeddedServer>(file, localTime);
    }
}

}  // namespace social_sdk
