#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "social_sdk/api/types.h"

namespace social_sdk {

class EmbeddedServer;
class Server;

/// What the application has told the library about the machine it runs on.
class Host {
public:
    /// Unix seconds by the machine's own clock.
    static int64_t systemTime();

    /// The id that tells this install from others, made on first use and kept in the cache folder. It never leaves
    /// the library, so its being random does not make runs differ. Throws `ServerError` when it cannot be kept.
    std::string installId() const;

    /// Throws `ServerError` when there is no such server or it cannot be reached.
    std::shared_ptr<Server> connect(const std::string& address);
    /// A damaged file, or a folder or the like in the place of one of its files, is first set aside as
    /// `<name>.damaged-<n>`, and a new one begun. Where a file cannot be opened even so, the backend lives in memory
    /// for the rest of the run.
    std::shared_ptr<EmbeddedServer> openEmbeddedServer();

    std::filesystem::path cacheFolder;  ///< When empty, the backend lives in memory until `CleanUp`.
    std::filesystem::path backendFile;  ///< When empty, a file in the cache folder.
    api::TimeSourceDelegate localTime = systemTime;
    bool online = true;  ///< Cleared by the operator to stand in for a broken network.
    std::function<void(const std::string&)> warn = [](const std::string&) {};

private:
    std::shared_ptr<EmbeddedServer> openFile(const std::filesystem::path& file);
    /// Throws `UnopenableServerFile` when what stands in the way cannot be moved.
    void setAsideWhatIsNoFile(const std::filesystem::path& file);
    std::shared_ptr<EmbeddedServer> openOrRenew(const std::filesystem::path& file);

    /// Also where the file could not be opened.
    std::shared_ptr<EmbeddedServer> inMemory;
};

}  // namespace social_sdk
