/*
 * Moves the player's profile between memory, the settings store and text for transfer. Stored and
 * downloaded text take the same route: it is parsed, swapped in as the live profile, migrated,
 * counted as a session and marked for saving, and a failed migration brings the previous profile
 * back. A requested save only raises a flag; finalSavePlayerData does the writing. Leaderboard
 * layouts form a separate set that is read whole, changed and written back.
 */
#include <fstream>
#include <optional>

#include "engine/data/base64.h"
#include "engine/data/binary.h"
#include "engine/data/settings.h"
#include "engine/scene/engine.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/leaderboard_layout.h"
#include "state/profile/player_data.h"
#include "state/profile/profile_format.h"
#include "state/utils.h"

namespace corvane {
namespace {

void storeProfileText(std::string_view text) {
    settings().setText(GameData::profileKey, text);
    settings().flush();
}

/// Puts the text where no save overwrites it, so that support can still recover the progress. Gives the key.
std::string keepUnreadable(const std::string& text) {
    std::string key(GameData::unreadableProfileKey);
    // A missing key reads as the text itself, so the loop stops at the first key that is free or
    // already holds this very text. If "profile.unreadable" holds something else, ".2" is tried
    // next; keeping the same text twice takes up one key.
    for (int number = 2; settings().getText(key, text) != text; ++number) {
        key = formatText("{0}.{1}", GameData::unreadableProfileKey, number);
    }
    settings().setText(key, text);
    settings().flush();
    return key;
}

bool isEarlierStateOfSameAccount(const PlayerData& download, const PlayerData& current) {
    const std::string& account = download.lastVerifiedSocialNetworkID;
    if (account.empty() || account != current.lastVerifiedSocialNetworkID) return false;
    // One lower number is enough: a download at level 12 with mission index 30 counts as earlier
    // than a current profile at level 10 with index 31. Records without a verified account never
    // get this far.
    return download.level < current.level || download.highestCompletedLevelIndex < current.highestCompletedLevelIndex;
}

void reportUnreadFields(std::string_view whose, const std::vector<std::string>& unreadFields) {
    for (const std::string& problem : unreadFields) {
        Debug::LogErrorFormat("A field of the {0} profile cannot be read, and keeps its default: {1}", whose, problem);
    }
}

/// The downloaded record, or none with the reason in `refusal`.
std::optional<PlayerData> readDownload(std::string_view text, const PlayerData& current, std::string& refusal,
                                       std::vector<std::string>* unreadFields = nullptr) {
    // A parse error and an earlier state both end in the return of none below. On success the
    // refusal stays untouched, which is why refusalOfPlayerData can hand it back as an empty
    // string.
    try {
        PlayerData download = ProfileFormat::read(text, ProfileFormat::Accept::JsonOnly, unreadFields);
        if (!isEarlierStateOfSameAccount(download, current)) return download;
        refusal = "it is an earlier state of this account";
    } catch (const std::exception& problem) {
        refusal = formatText("it cannot be read: {0}", problem.what());
    }
    return std::nullopt;
}

void writeToDataFolder(std::string_view name, std::string_view text, std::ios::openmode mode) {
    const std::filesystem::path folder = Engine::options().dataFolder;
    // The flush forces buffered text out before the stream's state is tested; otherwise a failed
    // write could go unnoticed until the file closes. An unset folder is reported in the same way.
    if (folder.empty() || !(std::ofstream(folder / name, mode) << text << std::flush)) {
        Debug::LogErrorFormat("Cannot write {0} in the data folder", name);
    }
}

}  // namespace

void GameDataStorage::finalSavePlayerData() {
    // This write answers any request still pending, so a call from savePlayerDataNow also spares
    // the one at the end of the frame.
    _savePlayerDataOnEndOfFrame = false;
    const ProfileFormat::Stored stored = ProfileFormat::write(profile());
    storeProfileText(stored.text);
    CrashReportHelper::SetKeyValue("Profile_Size", stored.compressedSize);
    reportBalances();
}

bool GameDataStorage::savePlayerDataNow() {
    finalSavePlayerData();
    // Only a store that still holds changes has failed to write them.
    return settings().flush();
}

void GameDataStorage::createPlayerData() {
    adopt({});
    profile().PostConstruct();
}

bool GameDataStorage::loadPlayerData(bool createPlayerDataIfLoadFail) {
    const std::string text = settings().getText(profileKey);
    bool isLoaded = false;
    try {
        std::vector<std::string> unreadFields;
        // Parsing and migration share this try block, so a text that parses but fails to migrate
        // is also put aside by the handler.
        resume(ProfileFormat::read(text, ProfileFormat::Accept::OldXmlToo, &unreadFields));
        isLoaded = true;
        if (!unreadFields.empty()) {
            reportUnreadFields("stored", unreadFields);
            Debug::LogWarning(formatText("The stored text is kept under \"{0}\".", keepUnreadable(text)));
        }
    } catch (const std::exception& problem) {
        // The text is copied to its own key while this message is built, so before a new profile
        // exists whose save would replace it.
        Debug::LogWarning(formatText("The stored profile cannot be read: {0}. Its text is kept under \"{1}\".",
                                     problem.what(), keepUnreadable(text)));
        if (createPlayerDataIfLoadFail) createPlayerData();
    }
    // Runs after a failure too, on the new profile or on the one that was live before.
    afterLoad();
    return isLoaded;
}

void GameDataStorage::resetPlayerProgress() {
    if (!settings().getText(profileKey).empty()) storeProfileText("");
    createPlayerData();
    hub().CheckDailyTasks();
    Utils::repeatAutoRestore();
}

std::string GameDataStorage::getPlayerDataAsBase64() {
    savePlayerData();
    return settings().getText(profileKey);
}

std::string GameDataStorage::refusalOfPlayerData(std::string_view text) const {
    std::string refusal;
    readDownload(text, profile(), refusal);
    return refusal;
}

bool GameDataStorage::setPlayerDataFromBase64(std::string_view text) {
    std::string refusal;
    std::vector<std::string> unreadFields;
    std::optional<PlayerData> download = readDownload(text, profile(), refusal, &unreadFields);
    try {
        // Moving the record out does not empty the optional, so the test below still tells success
        // from refusal. Only the handler resets it.
        if (download) resume(std::move(*download));
    } catch (const std::exception& problem) {
        refusal = formatText("it cannot be taken: {0}", problem.what());
        download.reset();
    }
    if (!download) {
        Debug::LogWarning(formatText("The downloaded profile is refused, as {0}", refusal));
        return false;
    }
    if (!unreadFields.empty()) {
        reportUnreadFields("downloaded", unreadFields);
        // The next save and upload write the field's default over it, here and on the server.
        Debug::LogWarning(formatText("The downloaded text is kept under \"{0}\".", keepUnreadable(std::string(text))));
    }
    // Resuming has only requested a save for the end of the frame. Storing the received text now
    // puts it on the disk at once, and that later save replaces it with the migrated record.
    storeProfileText(text);
    // Later downloads are compared against this account id by isEarlierStateOfSameAccount.
    profile().lastVerifiedSocialNetworkID = profile().playerSocialNetworkID;
    afterLoad();
    // A profile is uploaded as it was last saved, which may be before its last chest's coins were paid.
    hub().payWhatIsOwed();
    return true;
}

OrderedMap<std::string, std::string> GameDataStorage::getPlayerDataAsDictionary() const {
    return {{"data", toBase64(toBinary(toData(profile())))}};
}

void GameDataStorage::dumpProfileToXML() const {
    // The XML file is replaced on each dump, while the stored form is appended to its file.
    writeToDataFolder("current_profile.xml", ProfileFormat::writeXml(profile()), std::ios::trunc);
    writeToDataFolder("current_profile-base64.txt", ProfileFormat::write(profile()).text, std::ios::app);
}

std::int64_t GameDataStorage::getProfileCreationTimestamp() const { return profile().profileCreationTimestamp; }
int GameDataStorage::getSessionCount() const { return profile().sessionCount; }

std::vector<int> GameDataStorage::getLiveEventGlobalLeaderboardIds() {
    return RemoteConfigManager::GetResourceAttributeArray<int>("LiveEvents", "GlobalLeaderboardIds", {0});
}

LeaderboardLayout GameDataStorage::loadLeaderboardLayout(int leaderboardId) {
    return LeaderboardLayouts::loadLeaderboardsLayouts().valueOr(leaderboardId);
}

void GameDataStorage::saveLeaderboardLayout(int leaderboardId, const LeaderboardLayout& layout) {
    auto layouts = LeaderboardLayouts::loadLeaderboardsLayouts();
    layouts.set(leaderboardId, layout);
    LeaderboardLayouts::store(layouts);
}

void GameDataStorage::clearLeaderboardsLayouts() {
    OrderedMap<int, LeaderboardLayout> kept;
    for (const int id : getLiveEventGlobalLeaderboardIds()) {
        LeaderboardLayout layout = loadLeaderboardLayout(id);
        // An id without a stored layout loads as an empty one, so this test keeps blank entries
        // out of the new set.
        if (!layout.playersPositions.empty()) kept.set(id, std::move(layout));
    }
    LeaderboardLayouts::store(kept);
}

void GameDataStorage::adopt(PlayerData record) {
    // After the swap the parameter holds the previous profile, ready to be swapped back. Migration
    // therefore runs on the live profile.
    std::swap(profile(), record);
    try {
        profile().migrateSaveData();
    } catch (...) {
        std::swap(profile(), record);
        // The finished counts are not part of the record, so swapping back does not restore them;
        // they are counted again from the previous profile.
        if (profile().trophiesData) hub().InitTrophiesAmount();
        throw;
    }
}

void GameDataStorage::resume(PlayerData stored) {
    adopt(std::move(stored));
    // Counted only after adoption succeeded, so a rejected record adds no session. A plain
    // addition would be undefined at the largest int.
    profile().sessionCount = wrappingAdd(profile().sessionCount, 1);
    savePlayerData();
}

void GameDataStorage::afterLoad() {
    reportBalances();
    hub().CheckDailyTasks();
}

void GameDataStorage::reportBalances() const {
    CrashReportHelper::SetKeyValue("HC", profile().gems);
    CrashReportHelper::SetKeyValue("SC", profile().coins);
    CrashReportHelper::SetKeyValue("Crystals", profile().crystals);
}

}  // namespace corvane
