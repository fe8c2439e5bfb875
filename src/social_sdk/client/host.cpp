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
    if (!backendFile.empty()) return std::make_shared<EmbeddedServer>(backendFile, localTime);
    if (!cacheFolder.empty()) return std::make_shared<EmbeddedServer>(fileIn(cacheFolder, kBackendFileName), localTime);
    if (!inMemory) inMemory = std::make_shared<EmbeddedServer>(std::filesystem::path(), localTime);
    return inMemory;
}

}  // namespace social_sdk
