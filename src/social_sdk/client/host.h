#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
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

    /// The id that tells this install from others, made when the backend's file is first opened and kept in the cache
    /// folder. It never leaves the library, so its being random does not make runs differ. Without a cache folder, or
    /// where it could not be kept, the install is nameless.
    std::string installId() const;

    /// Throws `ServerError` when there is no such server or it cannot be reached.
    std::shared_ptr<Server> connect(const std::string& address);
    /// A damaged file, or a folder or the like in the place of one of the backend's files (the install's id among
    /// them), is first set aside as `<name>.damaged-<n>`, and a new one begun. Where a file cannot be opened, written
    /// or moved even so, the backend lives in memory for the rest of the run, and `warn` names the file once.
    std::shared_ptr<EmbeddedServer> openEmbeddedServer();

    std::filesystem::path cacheFolder;  ///< When empty, the backend lives in memory until `CleanUp`.
    std::filesystem::path backendFile;  ///< When empty, a file in the cache folder.
    api::TimeSourceDelegate localTime = systemTime;
    bool online = true;  ///< Cleared by the operator to stand in for a broken network.
    std::function<void(const std::string&)> warn = [](const std::string&) {};

private:
    std::shared_ptr<EmbeddedServer> openFile(const std::filesystem::path& file);
    /// Throws `UnopenableServerFile` when the id can be neither read nor written.
    std::string keptInstallId(const std::filesystem::path& file);
    /// Where something that is not a file stands at `path`, sets `file` (by default the path itself) aside with its
    /// companions. Throws `UnopenableServerFile` when it cannot be moved.
    void setAsideIfNoFile(const std::filesystem::path& path, const std::filesystem::path& file = {},
                          std::initializer_list<const char*> companions = {});
    std::shared_ptr<EmbeddedServer> openOrRenew(const std::filesystem::path& file);

    std::string id;  ///< Empty until the id has been kept.

    /// Also where the file could not be opened.
    std::shared_ptr<EmbeddedServer> inMemory;
};

}  // namespace social_sdk
