#include "services/local_service.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/next_frame.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "engine/data/settings.h"
#include "engine/scene/engine.h"

namespace corvane {
namespace {

constexpr std::uintmax_t kLargestJournal = 2 << 20;

}  // namespace

LocalService::LocalService(std::string serviceName) : name(std::move(serviceName)) {
    addCommand("fail-next", {this, [this] { failure = Failure::next; }});
    addCommand("fail-always", {this, [this] { failure = Failure::always; }});
    addCommand("recover", {this, [this] { failure = Failure::never; }});
}

void LocalService::addCommand(std::string command, Callback<std::string_view> action) {
    commands[std::move(command)] = std::move(action);
}

void LocalService::steer(std::string_view command, std::string_view arguments) {
    if (const auto found = commands.find(command); found != commands.end()) return found->second(arguments);

    std::vector<std::string> known;
    for (const auto& entry : commands) known.push_back(entry.first);
    throw std::invalid_argument(
        fmt::format("the service '{}' has no command '{}'; it has {}", name, command, join(known, ", ")));
}

void LocalService::answerLater(Callback<bool> answer) {
    runNextFrame({this, [this, answer = std::move(answer)] { answer(succeeds()); }});
}

bool LocalService::succeeds() {
    if (failure == Failure::never) return true;
    if (failure == Failure::next) failure = Failure::never;
    return false;
}

/// A journal that cannot be written is given up without a word: the game does not need it, and a logged error would
/// itself be reported to a service. Only something other than a file in its place is told, once, as a warning.
void LocalService::record(std::string_view kind, const DataNode& details) {
    if (Engine::options().dataFolder.empty() || !journal) return;
    if (!journal.is_open()) openJournal();

    DataNode line = DataNode::map({{"time", WallClock::now()}, {"kind", kind}});
    line.merge(details);
    // Flushed at once, since the lines that matter most are those before a crash.
    journal << toJson(line) << std::endl;
}

void LocalService::recordChange(std::string_view kind, std::string_view valueName, std::string_view value) {
    const auto [entry, isNew] = recordedValues.try_emplace(std::string(valueName));
    if (!isNew && entry->second == value) return;
    entry->second = value;
    record(kind, DataNode::map({{"name", valueName}, {"value", value}}));
}

void LocalService::openJournal() {
    const std::string file = Engine::options().dataFolder + "/" + name + ".jsonl";
    std::optional<std::string> setAside;
    try {
        setAside = setAsideIfNoFile(file);
    } catch (const StorageError& error) {
        // Opening a pipe would keep the game waiting for good.
        journal.setstate(std::ios::failbit);
        Log::warning(fmt::format("{}. Until then the game keeps no journal of {}.", error.what(), name));
        return;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > kLargestJournal) std::filesystem::rename(file, file + ".old", error);
    journal.open(file, std::ios::app);
    // Told once the journal is open, since the warning may itself be recorded here.
    if (setAside) Log::warning(*setAside);
}

std::string LocalService::installationId(std::string_view settingKey) {
    if (!settings().has(settingKey)) {
        RandomGenerator random(WallClock::nowMilliseconds() ^ std::hash<std::string_view>{}(settingKey));
        const std::uint64_t high = random.next();
        settings().setText(settingKey, fmt::format("{:016x}{:016x}", high, random.next()));
    }
    return settings().getText(settingKey);
}

}  // namespace corvane
