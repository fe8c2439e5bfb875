/*
 * Declares a game backend that keeps its state in one SQLite database and answers each client call
 * with queries on it. Installs that share the file share that state, and the doorbell tells them
 * that something was written. Scores, joins, hashes, packages and service settings are changed
 * inside write, which makes each call one transaction and rings the bell after the commit. Helpers
 * such as submitOne and roomWithSpace rely on a transaction that their caller has opened.
 * Deadlines are compared with now(), the local time plus an offset stored in the database.
 */
#pragma once

#include <filesystem>
#include <functional>

#include "social_sdk/server/database.h"
#include "social_sdk/server/doorbell.h"
#include "social_sdk/server/server.h"

namespace social_sdk {

/// The backend on an SQLite file, which several installs may use at once. Its sources are split by topic.
class EmbeddedServer final : public Server {
public:
    /// With an empty path it lives in memory. Throws `ServerError` when the file is locked, damaged or cannot be
    /// written.
    EmbeddedServer(const std::filesystem::path& file, TimeSourceDelegate localTime);

    ServiceStatus status() override;
    // Asks only the doorbell and runs no query, so it says that something was written but not
    // what.
    bool hasNews() override;
    std::vector<Notice> noticesAfter(int32_t me, int64_t noticeId) override;

    std::optional<Device> findDevice(const std::string& installId) override;
    Device registerDevice(const std::string& installId) override;
    int64_t checkIn(Device device) override;
    void setPresent(Device device, bool present) override;
    Account account(int32_t id) override;
    void setProfileField(int32_t me, ProfileField field, const std::string& value) override;
    std::vector<SCPlayerData> players(const Ids& ids) override;

    std::optional<int32_t> holderOf(const SCNetworkData& network) override;
    LinkResult link(int32_t me, const SCNetworkData& network, bool forceAdd, bool forceReplace) override;
    bool unlink(int32_t me, const SCNetworkData& network) override;

    Ids friends(int32_t me) override;
    void changeFriends(int32_t me, const Ids& added, const Ids& removed) override;

    void send(int32_t me, const Ids& recipients, const std::vector<SCMessage>& messages) override;
    std::vector<SCMessage> inbox(int32_t me) override;
    void deleteMessages(int32_t me, const std::vector<std::string>& messageIds) override;

    void storePackage(int32_t me, const std::string& content) override;
    std::vector<SCPackageData> packages(const Ids& ids) override;

    std::vector<SCTournamentData> tournaments(int32_t me) override;
    std::optional<SCTournamentData> join(int32_t me, int32_t tournament, int32_t league) override;
    // The scores are taken by value because the outcome is written into them. They come back in
    // the same order, refused ones included.
    std::vector<SCAddScoreData> submit(int32_t me, std::vector<SCAddScoreData> scores, ScoreMode mode) override;
    ScoreAnswer scores(int32_t me, const std::vector<ScoreQuery>& queries) override;

    std::optional<int64_t> incrementHash(int32_t store, const std::string& key, const std::string& field,
                                         int64_t amount) override;
    std::vector<std::pair<std::string, int64_t>> readHash(int32_t store, const std::string& key) override;
    bool deleteHash(int32_t store, const std::string& key) override;

    std::vector<SCConfigsTypeMap> configs(const std::vector<std::string>& names) override;
    std::vector<SCEventData> events(int64_t endTime) override;
    std::vector<std::string> profanities(const std::string& language) override;

    // For the backend's operator, not for clients.
    int64_t now();
    void setStatus(const ServiceStatus& status);
    // An empty `ban` is the way to express that the account has none.
    void setBan(int32_t account, const std::optional<Ban>& ban);
    void setCountry(int32_t account, const std::string& country);

private:
    /// Runs `change` as one transaction and tells every client about it.
    void write(const std::function<void()>& change);

    void markPresent(Device device, bool present);
    void post(int32_t recipient, int32_t sender, const SCMessage& message);
    void notify(int32_t recipient, int32_t sender, Notice::Kind kind, const SCMessage& message);
    void notifyFriendsOf(int32_t account, Notice::Kind kind, const std::string& state = {});

    // Needs the tournament's id, start, end and a span above 0 to be filled in already, since the
    // period is worked out from them.
    void addPlayersView(SCTournamentData& tournament, int32_t me, int64_t time);
    // May insert a room, so it must run inside write, together with the insertion of the member.
    int32_t roomWithSpace(const SCTournamentData& tournament, int32_t league);
    // Opens a transaction of its own, so it must not be called from inside write.
    void settleEndedRooms(int32_t me);

    // Must run inside write: it reads the old entry, updates the room and stores the score as one
    // step.
    void submitOne(int32_t me, SCAddScoreData& score, ScoreMode mode);
    // The board is 64 bits wide so that unsigned board keys and signed room ids both fit
    // unchanged.
    std::optional<SCBoardPlayer> entryOf(int64_t board, int64_t account);
    // Positions count from 0. A negative position or a count below 1 gives an empty list.
    std::vector<SCBoardPlayer> entriesAt(int32_t board, int64_t position, int64_t count);
    std::vector<SCBoardPlayer> entriesBetween(int32_t board, const ScoreQuery& query);
    std::vector<SCBoardPlayer> answer(int32_t me, int32_t board, const ScoreQuery& query);

    // The raw local clock; code that compares times with stored ones goes through now(), which
    // adds the offset.
    TimeSourceDelegate localTime;
    Database database;
    Doorbell doorbell;
};

}  // namespace social_sdk
