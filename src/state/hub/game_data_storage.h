#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "state/hub/accessor_family.h"

namespace corvane {

struct LeaderboardLayout;

/// Making, loading, saving and handing over the profile; and the leaderboard layouts that are stored beside it.
class GameDataStorage : public AccessorFamily<GameDataStorage> {
public:
    static constexpr int SAVE_VERSION = 13;
    static constexpr std::string_view profileKey = "profile";
    /// A stored profile that cannot be read is kept under this key, and further ones under it plus ".2", ".3", ...
    static constexpr std::string_view unreadableProfileKey = "profile.unreadable";

    /// Has the profile written at the end of this frame, once however often it is asked.
    void savePlayerData() { _savePlayerDataOnEndOfFrame = true; }
    bool isSaveRequested() const { return _savePlayerDataOnEndOfFrame; }
    /// Writes the profile at once, together with every other change of the settings store, for a change that must be
    /// on the disk before the game goes on. False when the store could not write it.
    bool savePlayerDataNow();

    /// Replaces the profile by a new one. Does not save.
    void createPlayerData();
    /// Replaces the profile by the stored one, counts a session and saves. False when that cannot be read.
    bool loadPlayerData(bool createPlayerDataIfLoadFail);
    /// Empties the stored profile and starts again. Does not save.
    void resetPlayerProgress();

    /// The profile as it was last written, for upload. Saves, so that the next call is up to date.
    std::string getPlayerDataAsBase64();
    /// Replaces the stored and the live profile by a downloaded one. False, with nothing changed, when that cannot be
    /// read or is an earlier state of the same account.
    bool setPlayerDataFromBase64(std::string_view text);
    /// Why `setPlayerDataFromBase64` would refuse that text just now, such as "it is an earlier state of this
    /// account"; empty when it would take it. Changes nothing.
    std::string refusalOfPlayerData(std::string_view text) const;
    /// One entry, "data": Base64 of the profile's binary form.
    OrderedMap<std::string, std::string> getPlayerDataAsDictionary() const;
    /// Writes the profile to two files in the data folder: as XML, and in its stored form.
    void dumpProfileToXML() const;

    static int getSaveVersion() { return SAVE_VERSION; }
    std::int64_t getProfileCreationTimestamp() const;
    /// How often the profile has been loaded.
    int getSessionCount() const;

    static std::vector<int> getLiveEventGlobalLeaderboardIds();
    /// An empty layout when none is stored.
    static LeaderboardLayout loadLeaderboardLayout(int leaderboardId);
    static void saveLeaderboardLayout(int leaderboardId, const LeaderboardLayout& layout);
    /// Forgets all layouts but those of the global leaderboards.
    static void clearLeaderboardsLayouts();

protected:
    void finalSavePlayerData();

private:
    /// Makes the record the profile and migrates it. If that throws, the profile is as it was.
    void adopt(PlayerData record);
    /// The same for a stored record: counts a session, and saves.
    void resume(PlayerData stored);
    void afterLoad();
    void reportBalances() const;

    bool _savePlayerDataOnEndOfFrame = false;
};

}  // namespace corvane
