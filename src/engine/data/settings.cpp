#include "engine/data/settings.h"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/data/settings_file.h"

namespace corvane {
namespace {

/// The file, and those that SQLite keeps beside it.
constexpr std::array kFileAndLog = {"", "-wal", "-shm", "-journal"};

std::unique_ptr<SettingsFile> replaceDamaged(const std::filesystem::path& path, const DamagedFile& damage) {
    const std::filesystem::path kept = SettingsFile::setAside(path);
    Log::warning(
        fmt::format("{}. The damaged file is kept as {}, and a new one is started.", damage.what(), kept.string()));
    return std::make_unique<SettingsFile>(path);
}

/// The values of the file as it stands, with none when there is no file yet, or nothing in it.
std::map<std::string, std::string, std::less<>> readWithoutWriting(const std::filesystem::path& path) {
    std::error_code missing;
    if (std::filesystem::file_size(path, missing) == 0 || missing) return {};
    return SettingsFile(path, SettingsFile::Access::readOnly).readAll();
}

}  // namespace

Settings::Settings() = default;

Settings::~Settings() = default;

void Settings::open(const std::filesystem::path& path) {
    close();
    if (!setAsideWhatIsNoFile(path)) return;
    try {
        file = std::make_unique<SettingsFile>(path);
        values = file->readAll();
    } catch (const DamagedFile& damage) {
        file.reset();
        file = replaceDamaged(path, damage);
    } catch (const StorageError& error) {
        if (error.problem != StorageProblem::readOnly && error.problem != StorageProblem::diskFull) throw;
        // As in a folder that cannot be written to, the game plays on what the file holds. A file that cannot even be
        // read still stops the start: a game begun empty beside it would look like lost progress.
        const std::exception_ptr unwritable = std::current_exception();
        std::map<std::string, std::string, std::less<>> held;
        try {
            held = readWithoutWriting(path);
        } catch (const StorageError&) {
            std::rethrow_exception(unwritable);
        }
        if (error.problem == StorageProblem::readOnly) {
            Log::warning(fmt::format("{}: the game plays on what it holds, and saves nothing.", error.what()));
            readOnlyFile(path, std::move(held));
            return;
        }
        // A full disk may have room again later in the run: each save opens the file anew until one can be made, and
        // until then the last save stays as it was.
        Log::warning(fmt::format("{}: the disk is full, and the game plays on what the file holds.", error.what()));
        file.reset();
        values = std::move(held);
        lastProblem = StorageProblem::diskFull;
    }
    filePath = path;
}

bool Settings::setAsideWhatIsNoFile(const std::filesystem::path& path) {
    // Each alone: a folder or a pipe where the log belongs holds no saves, and the file beside it keeps what it holds.
    // But the logs beside a folder or a pipe where the file belongs are of some other file, which the new one started
    // in its place must not take for its own: they go with it.
    bool isFileSetAside = false;
    for (const char* suffix : kFileAndLog) {
        const std::filesystem::path entry = path.string() + suffix;
        try {
            if (isFileSetAside) {
                setAsideLogOfAnotherFile(entry);
            } else if (const std::optional<std::string> warning = setAsideIfNoFile(entry)) {
                Log::warning(*warning);
                isFileSetAside = entry == path;
            }
        } catch (const StorageError& error) {
            Log::warning(fmt::format("{}. Until then the game saves nothing.", error.what()));
            blockedBy(path, entry);
            return false;
        }
    }
    return true;
}

void Settings::setAsideLogOfAnotherFile(const std::filesystem::path& entry) {
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(entry, missing))) return;
    const std::filesystem::path kept = freeDamagedName(entry);
    std::error_code failure;
    std::filesystem::rename(entry, kept, failure);
    if (failure) {
        throw StorageError(fmt::format("{} is the log of a file that is gone, and cannot be moved away: {}",
                                       entry.string(), failure.message()),
                           StorageProblem::noFile);
    }
    Log::warning(
        fmt::format("{} was the log of a file that is gone. It is kept as {}.", entry.string(), kept.string()));
}

void Settings::blockedBy(const std::filesystem::path& path, const std::filesystem::path& entry) {
    readOnlyFile(path, {});
    lastProblem = StorageProblem::noFile;
    blocking = entry;
}

void Settings::openReadOnly(const std::filesystem::path& path) {
    // Nothing can be moved here, and opening a pipe would wait for good.
    for (const char* suffix : kFileAndLog) {
        const std::filesystem::path entry = path.string() + suffix;
        if (!holdsNoFile(entry)) continue;
        Log::warning(
            fmt::format("{} is not a file. Move it away, and start the game again; until then the game saves "
                        "nothing.",
                        entry.string()));
        blockedBy(path, entry);
        return;
    }
    std::map<std::string, std::string, std::less<>> held;
    std::error_code missing;
    if (std::filesystem::exists(path, missing)) {
        try {
            held = SettingsFile(path, SettingsFile::Access::readOnly).readAll();
        } catch (const StorageError& error) {
            Log::warning(fmt::format("{}. The game starts without the values that it holds.", error.what()));
        }
    }
    readOnlyFile(path, std::move(held));
}

void Settings::readOnlyFile(const std::filesystem::path& path, std::map<std::string, std::string, std::less<>> held) {
    close();
    readOnly = true;
    lastProblem = StorageProblem::readOnly;
    values = std::move(held);
    filePath = path;
}

void Settings::close() {
    file.reset();
    filePath.clear();
    values.clear();
    changedKeys.clear();
    readOnly = false;
    lastProblem = StorageProblem::none;
    blocking.clear();
}

bool Settings::has(std::string_view key) const { return values.contains(key); }

std::string Settings::getText(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int Settings::getInt(std::string_view key, int fallback) const { return parseInt(getText(key)).value_or(fallback); }

float Settings::getFloat(std::string_view key, float fallback) const {
    return parseFloat(getText(key)).value_or(fallback);
}

void Settings::setText(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changedKeys.insert(entry->first);
}

void Settings::setInt(std::string_view key, int value) { setText(key, toText(value)); }

void Settings::setFloat(std::string_view key, float value) { setText(key, toText(value)); }

void Settings::remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Settings::removeAll() {
    markAllChanged();
    values.clear();
}

bool Settings::flush() {
    if (filePath.empty() || changedKeys.empty()) return true;
    if (readOnly) return false;
    try {
        writeChanges();
    } catch (const StorageError& error) {
        if (std::exchange(lastProblem, error.problem) == StorageProblem::none)
            Log::error(fmt::format("Progress could not be saved. {}", error.what()));
        return false;
    }
    changedKeys.clear();
    if (std::exchange(lastProblem, StorageProblem::none) != StorageProblem::none) Log::info("Progress is saved again.");
    return true;
}

void Settings::writeChanges() {
    try {
        if (!file) file = std::make_unique<SettingsFile>(filePath);
        file->write(changedKeys, values);
    } catch (const DamagedFile& damage) {
        // Memory still holds every value, so nothing is lost with the file.
        markAllChanged();
        file.reset();
        file = replaceDamaged(filePath, damage);
        file->write(changedKeys, values);
    }
}

void Settings::markAllChanged() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
}

Settings& settings() { return runState<Settings>(); }

}  // namespace corvane
