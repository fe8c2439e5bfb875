#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "social_sdk/records.h"

namespace social_sdk {

/// The server cannot be reached or cannot answer. The client treats it as a lost connection.
struct ServerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The embedded server's file holds something else than a database, or a damaged one.
struct DamagedServerFile : ServerError {
    using ServerError::ServerError;
};

/// One of the embedded server's files cannot be opened, written or moved out of the way, which waiting does not mend.
struct UnopenableServerFile : ServerError {
    UnopenableServerFile(std::filesystem::path path, const std::string& reason)
        : ServerError(reason), file(std::move(path)) {}

    std::filesystem::path file;  ///< Empty when it is the database itself.
};

struct ServiceStatus {
    bool inMaintenance = false;
    std::string maintenanceMessage;
    int64_t maintenanceEnd = 0;  ///< 0 when unknown.
    std::string minimumVersion;
    int64_t clockOffset = 0;  ///< Server time minus local time, in seconds.
    std::string country;
    std::string language;
};

struct Device {
    int32_t id = 0;
    int32_t account = 0;  ///< The account it last checked in to.
};

struct Ban {
    std::string name, text, other;
};

struct Account {
    int32_t id = 0;
    std::string name, customData, country, language;
    int32_t activeDevice = 0;  ///< The device that checked in last.
    std::optional<Ban> ban;
};

enum class ProfileField { Name, CustomData, State };

struct LinkResult {
    enum class Outcome { Failed, Linked, Duplicate, Conflict };

    Outcome outcome = Outcome::Failed;
    SCPlayerData holder;  ///< For a conflict.
};

/// Something for a client that is checked in at the moment; nobody else ever sees it.
struct Notice {
    enum class Kind { Message, FriendOnline, FriendOffline, FriendState };

    int64_t id = 0;
    Kind kind = Kind::Message;
    SCMessage message;  ///< For a friend's notice only the sender and, as the body, the new state.
};

enum class ScoreMode { Set, Add };

struct ScoreAnswer {
    PlayerMap players;  ///< Covers every entry of the responses.
    std::vector<SCGetScoresResponse> responses;
};

/// Everything the client knows of the backend's storage and rules; a hosted server would be another implementation.
/// Each call is atomic, and throws `ServerError` when it gets no answer. `me` is the account that is checked in.
class Server {
public:
    using Ids = std::vector<int32_t>;

    virtual ~Server() = default;

    virtual ServiceStatus status() = 0;
    /// Whether anything may have changed since the last call. Does no I/O, so it can be asked every frame.
    virtual bool hasNews() = 0;
    virtual std::vector<Notice> noticesAfter(int32_t me, int64_t noticeId) = 0;

    virtual std::optional<Device> findDevice(const std::string& installId) = 0;
    /// Gives a new install its device id and an account of its own.
    virtual Device registerDevice(const std::string& installId) = 0;
    /// Makes the device the account's active one. Returns the id of the newest notice, which it has missed.
    virtual int64_t checkIn(Device device) = 0;
    /// Tells friends whether the player is there. Ignored unless the device is the account's active one.
    virtual void setPresent(Device device, bool present) = 0;
    virtual Account account(int32_t id) = 0;
    virtual void setProfileField(int32_t me, ProfileField field, const std::string& value) = 0;
    /// The players among the ids that exist.
    virtual std::vector<SCPlayerData> players(const Ids& ids) = 0;

    virtual std::optional<int32_t> holderOf(const SCNetworkData& network) = 0;
    /// `forceAdd` takes the link from its holder; `forceReplace` drops the player's own link of that kind.
    virtual LinkResult link(int32_t me, const SCNetworkData& network, bool forceAdd, bool forceReplace) = 0;
    virtual bool unlink(int32_t me, const SCNetworkData& network) = 0;

    virtual Ids friends(int32_t me) = 0;
    virtual void changeFriends(int32_t me, const Ids& added, const Ids& removed) = 0;

    virtual void send(int32_t me, const Ids& recipients, const std::vector<SCMessage>& messages) = 0;
    /// The durable messages that wait for the player, oldest first, including the results of rooms that have ended.
    virtual std::vector<SCMessage> inbox(int32_t me) = 0;
    virtual void deleteMessages(int32_t me, const std::vector<std::string>& messageIds) = 0;

    virtual void storePackage(int32_t me, const std::string& content) = 0;
    /// One entry for each account that exists; its text is empty when the account has stored nothing.
    virtual std::vector<SCPackageData> packages(const Ids& ids) = 0;

    /// Every tournament that has not ended, by start time.
    virtual std::vector<SCTournamentData> tournaments(int32_t me) = 0;
    /// Joining again in the same period keeps the first room. None for an unknown league or a tournament not running.
    virtual std::optional<SCTournamentData> join(int32_t me, int32_t tournament, int32_t league) = 0;
    /// Only the members of a room that is still open may score on its board.
    virtual std::vector<SCAddScoreData> submit(int32_t me, std::vector<SCAddScoreData> scores, ScoreMode mode) = 0;
    virtual ScoreAnswer scores(int32_t me, const std::vector<ScoreQuery>& queries) = 0;

    /// The field's new value; none when it would overflow.
    virtual std::optional<int64_t> incrementHash(int32_t store, const std::string& key, const std::string& field,
                                                 int64_t amount) = 0;
    virtual std::vector<std::pair<std::string, int64_t>> readHash(int32_t store, const std::string& key) = 0;
    virtual bool deleteHash(int32_t store, const std::string& key) = 0;

    virtual std::vector<SCConfigsTypeMap> configs(const std::vector<std::string>& names) = 0;
    /// The events that have not ended and start no later than `endTime`; 0 sets no limit.
    virtual std::vector<SCEventData> events(int64_t endTime) = 0;
    virtual std::vector<std::string> profanities(const std::string& language) = 0;
};

}  // namespace social_sdk
