/*
 * Stands in for a remote configuration server, using a local file and values set by scripts. Data
 * passes through three stages: `fetch` fills `fetched`, `activateFetched` copies it to `active`,
 * and `values` lays `active` over the defaults. A change to the file or a `set` command therefore
 * shows only after another successful fetch and activation.
 */
#include <fmt/format.h>

#include <sstream>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/data/json.h"
#include "services/local_service.h"
#include "services/remote_config/remote_config_service.h"
#include "services/services.h"

namespace corvane {
namespace {

/// The resources in the file that `--remote` names; none, after logging an error, when it cannot be read.
DataNode::Map readRemoteFile() {
    const std::string& path = Services::options().remoteFile;
    if (path.empty()) return {};
    try {
        std::ifstream file(path, std::ios::binary);
        // Thrown so that a missing file is reported by the same handler as malformed JSON.
        if (!file) throw std::runtime_error("it cannot be opened");
        return parseJson(std::string(std::istreambuf_iterator<char>(file), {})).entries();
    } catch (const std::exception& error) {
        Log::error(fmt::format("The remote configuration '{}' is ignored: {}", path, error.what()));
        return {};
    }
}

/// Serves the remote file and whatever scripts have set, laid attribute by attribute over the defaults.
class LocalRemoteConfig final : public RemoteConfigService, public LocalService {
public:
    LocalRemoteConfig() : LocalService("remote-config") { addCommand("set", {this, &LocalRemoteConfig::setAttribute}); }

    void setDefaults(Values given) override { defaults = std::move(given); }

    void fetch(Callback<> done) override {
        answerLater({this, [this, done](bool succeeded) {
                         if (succeeded) {
                             fetched = readRemoteFile();
                             // Merged last, so that a script's value wins over the file's.
                             fetched.merge(scripted);
                         }
                         // Runs after a failure too, with `fetched` left as it was. The caller is
                         // not told which of the two happened.
                         done();
                     }});
    }

    // A copy, so a later fetch leaves the values in force alone until it is activated in turn.
    void activateFetched() override { active = fetched; }

    Values values() const override {
        OrderedMap<std::string, std::string> texts;
        for (const auto& [key, text] : defaults) texts.set(key, text);
        for (const auto& [key, resource] : active.entries()) {
            // The default's text is parsed so that attributes can be replaced singly:
            // {"speed":1,"lives":3} with a fetched {"speed":2} gives speed 2 and lives 3. A
            // default that is not JSON gives way entirely to the resource.
            DataNode merged = tryParseJson(texts.valueOr(key)).value_or(DataNode());
            merged.merge(resource);
            texts.set(key, toJson(merged));
        }
        return {texts.begin(), texts.end()};
    }

private:
    void setAttribute(std::string_view arguments) {
        std::istringstream words{std::string(arguments)};
        std::string resource, attribute, text;
        if (!(words >> resource >> attribute)) throw std::invalid_argument("expected: set RESOURCE ATTRIBUTE TEXT");
        // The text is the rest of the line, inner spaces included: "shop title Big Sale" sets
        // `title` of `shop` to "Big Sale". It is stored as text even if it looks like a number,
        // and is empty when nothing follows the attribute.
        std::getline(words >> std::ws, text);
        scripted[resource][attribute] = text;
    }

    Values defaults;
    DataNode scripted = DataNode::map();
    DataNode fetched;
    DataNode active;
};

}  // namespace

std::unique_ptr<RemoteConfigService> RemoteConfigService::create() { return std::make_unique<LocalRemoteConfig>(); }

}  // namespace corvane
