// The embedded backend: durable messages and live notices.

#include "social_sdk/server/embedded_server.h"

namespace social_sdk {

using std::string;

namespace {

// A client reads its notices within a frame or at its next resume, so only the newest need to be kept.
constexpr int kNoticesKept = 1000;

}  // namespace

void EmbeddedServer::send(int32_t me, const Ids& recipients, const std::vector<SCMessage>& messages) {
    write([&] {
        for (const int32_t recipient : recipients) {
            if (!database.row<>("SELECT 1 FROM accounts WHERE id = ?", recipient)) continue;
            for (const SCMessage& message : messages) post(recipient, me, message);
        }
    });
}

void EmbeddedServer::post(int32_t recipient, int32_t sender, const SCMessage& message) {
    if (message.IsDurable) {
        database.run("INSERT INTO messages (recipient, sender, title, body, time) VALUES (?, ?, ?, ?, ?)", recipient,
                     sender, message.Title, message.Body, now());
        return;
    }
    // This text checks its recipient out, so only the account that took their link may send it, and only once.
    if (message.Body == kTakeoverMessageBody &&
        database.run("DELETE FROM takeovers WHERE loser = ? AND taker = ?", recipient, sender) == 0) {
        return;
    }
    notify(recipient, sender, Notice::Kind::Message, message);
}

void EmbeddedServer::notify(int32_t recipient, int32_t sender, Notice::Kind kind, const SCMessage& message) {
    database.run("INSERT INTO notices (recipient, sender, kind, title, body, time) VALUES (?, ?, ?, ?, ?, ?)",
                 recipient, sender, static_cast<int>(kind), message.Title, message.Body, now());
    database.run("DELETE FROM notices WHERE id <= last_insert_rowid() - ?", kNoticesKept);
}

void EmbeddedServer::notifyFriendsOf(int32_t id, Notice::Kind kind, const string& state) {
    for (const int32_t follower : database.column<int32_t>("SELECT account FROM friends WHERE friend = ?", id)) {
        notify(follower, id, kind, {.Body = state});
    }
}

std::vector<Notice> EmbeddedServer::noticesAfter(int32_t me, int64_t noticeId) {
    std::vector<Notice> notices;
    for (const auto& [id, kind, sender, title, body, time] :
         database.rows<int64_t, Notice::Kind, uint32_t, string, string, uint64_t>(
             "SELECT id, kind, sender, title, body, time FROM notices WHERE id > ? AND recipient = ? ORDER BY id",
             noticeId, me)) {
        notices.push_back({id, kind, {.AccountId = sender, .Title = title, .Body = body, .TimeStamp = time}});
    }
    return notices;
}

std::vector<SCMessage> EmbeddedServer::inbox(int32_t me) {
    settleEndedRooms(me);

    std::vector<SCMessage> messages;
    for (const auto& row : database.rows<string, uint32_t, string, string, uint64_t, bool>(
             "SELECT id, sender, title, body, time, TRUE FROM messages WHERE recipient = ? ORDER BY id", me)) {
        messages.push_back(std::make_from_tuple<SCMessage>(row));
    }
    return messages;
}

void EmbeddedServer::deleteMessages(int32_t me, const std::vector<string>& messageIds) {
    write([&] {
        for (const string& id : messageIds) database.run("DELETE FROM messages WHERE id = ? AND recipient = ?", id, me);
    });
}

}  // namespace social_sdk
