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

/// The first `<name>.damaged-<n>` that is free.
std::filesystem::path freeNameBeside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path kept;
    for (int n = 1; kept.empty() || std::filesystem::exists(kept, error); ++n) {
        kept = file.string() + ".damaged-" + std::to_string(n);
    }
    return kept;
}

/// Renames the file, with its log and bell, to the first free `<name>.damaged-<n>`, and gives that path.
std::filesystem::path setAside(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path kept = freeNameBeside(file);
    for (const char* suffix : {"-wal", "-shm", "-journal", "-bell", ""}) {
        std::filesystem::rename(file.string() + suffix, kept.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw ServerError("cannot set aside the damaged file " + file.string() + ": " + error.message());
        }
    }
    return kept;
}

/// True when something stands at the path, such as a folder, that is not a file.
bool holdsNoFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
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
    if (inMemory) return inMemory;
    try {
        setAsideWhatIsNoFile(file);
        return openOrRenew(file);
    } catch (const UnopenableServerFile& failure) {
        // Waiting would not help: the path stays as it is until the player changes it. The game's own profile is saved
        // as ever, and only the backend's records of this run are lost at its end.
        warn("The backend file " + file.string() + " cannot be opened (" + failure.what() +
             "). Move it, or whatever stands in its place, out of the way, or make it readable and writable; until "
             "the game is started again the backend keeps its records in memory.");
        inMemory = std::make_shared<EmbeddedServer>(std::filesystem::path(), localTime);
        return inMemory;
    }
}

void Host::setAsideWhatIsNoFile(const std::filesystem::path& file) {
    const auto cannotSetAside = [&](const std::exception& failure) {
        throw UnopenableServerFile(std::string("it cannot be set aside: ") + failure.what());
    };
    // A folder where the database or its log belongs is set aside with them, as a damaged file would be.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (!holdsNoFile(file.string() + suffix)) continue;
        try {
            const std::filesystem::path kept = setAside(file);
            warn("The backend file " + file.string() + suffix + " is no file. It is kept as " + kept.string() + suffix +
                 ", and a new one is started.");
        } catch (const ServerError& failure) {
            cannotSetAside(failure);
        }
        break;
    }
    // The bell holds only a count, so the database beside it stays.
    const std::filesystem::path bell = file.string() + "-bell";
    if (!holdsNoFile(bell)) return;
    std::error_code error;
    const std::filesystem::path kept = freeNameBeside(bell);
    std::filesystem::rename(bell, kept, error);
    if (error) cannotSetAside(std::runtime_error(bell.string() + ": " + error.message()));
    warn("The backend file " + bell.string() + " is no file. It is kept as " + kept.string() +
         ", and a new one is "
         "started.");
}

std::shared_ptr<EmbeddedServer> Host::openOrRenew(const std::filesystem::path& file) {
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
