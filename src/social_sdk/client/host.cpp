#include "social_sdk/client/host.h"

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <random>

#include "social_sdk/server/embedded_server.h"

namespace social_sdk {
namespace {

constexpr auto kInstallIdFileName = "backend-install-id";
constexpr auto kBackendFileName = "backend.db";
constexpr auto kNamelessInstall = "nameless";
/// The database's log and the bell go with it wherever it goes.
constexpr std::initializer_list<const char*> kDatabaseCompanions = {"-wal", "-shm", "-journal", "-bell"};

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

/// Renames the file, and each of its companions that is there, to the first free `<name>.damaged-<n>`, and gives that
/// path.
std::filesystem::path setAside(const std::filesystem::path& file, std::initializer_list<const char*> companions = {}) {
    const std::filesystem::path kept = freeNameBeside(file);
    const auto move = [&](const std::string& suffix) {
        std::error_code error;
        std::filesystem::rename(file.string() + suffix, kept.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw UnopenableServerFile(file.string() + suffix, "it cannot be moved out of the way: " + error.message());
        }
    };
    for (const char* suffix : companions) move(suffix);
    move("");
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

std::string Host::installId() const { return id.empty() ? kNamelessInstall : id; }

std::string Host::keptInstallId(const std::filesystem::path& file) {
    setAsideIfNoFile(file);
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream kept(file);
        if (!kept) throw UnopenableServerFile(file, "it cannot be read");
        std::string known;
        if (kept >> known) return known;
    }

    // A new id, for a new install or one whose file was empty, is a new device with an account of its own.
    std::string made;
    std::random_device random;
    for (int part = 0; part < 4; ++part) made += (part > 0 ? "-" : "") + std::to_string(random());
    std::ofstream written(file);
    if (!(written << made << std::endl)) throw UnopenableServerFile(file, "it cannot be written");
    return made;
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
        if (id.empty() && !cacheFolder.empty()) id = keptInstallId(fileIn(cacheFolder, kInstallIdFileName));
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            // A folder where the database or its log belongs is set aside with them, as a damaged file would be.
            if (holdsNoFile(file.string() + suffix)) {
                setAsideIfNoFile(file.string() + suffix, file, kDatabaseCompanions);
                break;
            }
        }
        // The bell holds only a count, so the database beside it stays.
        setAsideIfNoFile(file.string() + "-bell");
        return openOrRenew(file);
    } catch (const UnopenableServerFile& failure) {
        // Waiting would not help: the path stays as it is until the player changes it. The game's own profile is saved
        // as ever, and only the backend's records of this run are lost at its end. The install's id, where it could
        // not be kept, is of no use to a backend that starts empty.
        warn("The backend file " + (failure.file.empty() ? file : failure.file).string() +
             " cannot be used: " + failure.what() +
             ". Make it, and the folder it is in, readable and writable, or move it out of the way; until the game is "
             "started again the backend keeps its records in memory.");
        inMemory = std::make_shared<EmbeddedServer>(std::filesystem::path(), localTime);
        return inMemory;
    }
}

void Host::setAsideIfNoFile(const std::filesystem::path& path, const std::filesystem::path& file,
                            std::initializer_list<const char*> companions) {
    const std::filesystem::path& moved = file.empty() ? path : file;
    if (!holdsNoFile(path)) return;
    const std::filesystem::path kept = setAside(moved, companions);
    warn("The backend file " + path.string() + " is no file. It is kept as " + kept.string() +
         path.string().substr(moved.string().size()) + ", and a new one is started.");
}

std::shared_ptr<EmbeddedServer> Host::openOrRenew(const std::filesystem::path& file) {
    try {
        return std::make_shared<EmbeddedServer>(file, localTime);
    } catch (const DamagedServerFile& damage) {
        // Without its file the backend starts afresh: the install gets a new account, and the game's own profile stays.
        const std::filesystem::path kept = setAside(file, kDatabaseCompanions);
        warn("The backend file " + file.string() + " cannot be read (" + damage.what() + "). It is kept as " +
             kept.string() + ", and a new one is started.");
        return std::make_shared<EmbeddedServer>(file, localTime);
    }
}

}  // namespace social_sdk
