// The embedded backend: devices, accounts, network links and friends.

#include "social_sdk/server/embedded_server.h"

namespace social_sdk {

using std::string;

std::optional<Device> EmbeddedServer::findDevice(const string& installId) {
    const auto row = database.row<int32_t, int32_t>("SELECT id, account FROM devices WHERE install_id = ?", installId);
    if (!row) return std::nullopt;
    return std::make_from_tuple<Device>(*row);
}

Device EmbeddedServer::registerDevice(const string& installId) {
    std::optional<Device> device;
    write([&] {
        if (!findDevice(installId)) {
            database.run("INSERT INTO accounts (country, language) SELECT country, language FROM service");
            database.run("INSERT INTO devices (install_id, account) VALUES (?, last_insert_rowid())", installId);
        }
        device = findDevice(installId);
    });
    if (!device) throw ServerError("the device could not be registered");
    return *device;
}

int64_t EmbeddedServer::checkIn(Device device) {
    int64_t newestNotice = 0;
    write([&] {
        const auto before = database.value<int32_t>("SELECT account FROM devices WHERE id = ?", device.id);
        if (before && *before != device.account) markPresent({device.id, *before}, false);

        database.run("UPDATE devices SET account = ? WHERE id = ?", device.account, device.id);
        database.run("UPDATE accounts SET active_device = ? WHERE id = ?", device.id, device.account);
        markPresent(device, true);
        newestNotice = database.value<int64_t>("SELECT max(id) FROM notices").value_or(0);
    });
    return newestNotice;
}

void EmbeddedServer::setPresent(Device device, bool present) {
    write([&] { markPresent(device, present); });
}

void EmbeddedServer::markPresent(Device device, bool present) {
    const int changed =
        database.run("UPDATE accounts SET present = ?1 WHERE id = ?2 AND active_device = ?3 AND present != ?1", present,
                     device.account, device.id);
    if (changed > 0)
        notifyFriendsOf(device.account, present ? Notice::Kind::FriendOnline : Notice::Kind::FriendOffline);
}

Account EmbeddedServer::account(int32_t id) {
    const auto row = database.row<int32_t, string, string, string, string, int32_t>(
        "SELECT id, name, custom_data, country, language, active_device FROM accounts WHERE id = ?", id);
    if (!row) throw ServerError("account " + std::to_string(id) + " is missing");

    auto found = std::make_from_tuple<Account>(*row);
    const auto ban = database.row<string, string, string>(
        "SELECT ban_name, ban_text, ban_other FROM accounts WHERE id = ? AND banned", id);
    if (ban) found.ban = std::make_from_tuple<Ban>(*ban);
    return found;
}

void EmbeddedServer::setBan(int32_t id, const std::optional<Ban>& ban) {
    const Ban reasons = ban.value_or(Ban{});
    write([&] {
        database.run("UPDATE accounts SET banned = ?, ban_name = ?, ban_text = ?, ban_other = ? WHERE id = ?",
                     ban.has_value(), reasons.name, reasons.text, reasons.other, id);
    });
}

void EmbeddedServer::setCountry(int32_t id, const string& country) {
    write([&] { database.run("UPDATE accounts SET country = ? WHERE id = ?", country, id); });
}

void EmbeddedServer::setProfileField(int32_t me, ProfileField field, const string& value) {
    write([&] {
        switch (field) {
            case ProfileField::Name: database.run("UPDATE accounts SET name = ? WHERE id = ?", value, me); break;
            case ProfileField::CustomData:
                database.run("UPDATE accounts SET custom_data = ? WHERE id = ?", value, me);
                break;
            case ProfileField::State:
                database.run("UPDATE accounts SET state = ? WHERE id = ?", value, me);
                notifyFriendsOf(me, Notice::Kind::FriendState, value);
                break;
        }
    });
}

std::vector<SCPlayerData> EmbeddedServer::players(const Ids& ids) {
    std::vector<SCPlayerData> found;
    for (const int32_t id : ids) {
        const auto row = database.row<uint32_t, string, string, bool, string>(
            "SELECT id, name, custom_data, present, state FROM accounts WHERE id = ?", id);
        if (!row) continue;

        SCPlayerData& player = found.emplace_back(std::make_from_tuple<SCPlayerData>(*row));
        for (const auto& network : database.rows<uint8_t, string>(
                 "SELECT kind, network_id FROM networks WHERE account = ? ORDER BY kind", id)) {
            player.networks.push_back(std::make_from_tuple<SCNetworkData>(network));
        }
    }
    return found;
}

std::optional<int32_t> EmbeddedServer::holderOf(const SCNetworkData& network) {
    return database.value<int32_t>("SELECT account FROM networks WHERE kind = ? AND network_id = ?",
                                   network.NetworkType, network.NetworkId);
}

LinkResult EmbeddedServer::link(int32_t me, const SCNetworkData& network, bool forceAdd, bool forceReplace) {
    using enum LinkResult::Outcome;
    if (network.NetworkType == 0 || network.NetworkId.empty()) return {Failed};

    LinkResult result;
    write([&] {
        const int32_t holder = holderOf(network).value_or(me);
        const bool hasOwn =
            database.row<>("SELECT 1 FROM networks WHERE account = ? AND kind = ?", me, network.NetworkType)
                .has_value();

        if (holder != me && !forceAdd) {
            result.outcome = Conflict;
            for (SCPlayerData& player : players({holder})) result.holder = std::move(player);
        } else if (hasOwn && !forceReplace) {
            result.outcome = Duplicate;
        } else {
            // REPLACE removes both rows that can be in the way: the holder's and the player's own of this kind.
            database.run("REPLACE INTO networks VALUES (?, ?, ?)", network.NetworkType, network.NetworkId, me);
            if (holder != me) database.run("INSERT OR IGNORE INTO takeovers VALUES (?, ?)", holder, me);
            result.outcome = Linked;
        }
    });
    return result;
}

bool EmbeddedServer::unlink(int32_t me, const SCNetworkData& network) {
    bool removed = false;
    write([&] {
        removed = database.run("DELETE FROM networks WHERE account = ? AND kind = ? AND network_id = ?", me,
                               network.NetworkType, network.NetworkId) > 0;
    });
    return removed;
}

Server::Ids EmbeddedServer::friends(int32_t me) {
    return database.column<int32_t>("SELECT friend FROM friends WHERE account = ? ORDER BY friend", me);
}

void EmbeddedServer::changeFriends(int32_t me, const Ids& added, const Ids& removed) {
    write([&] {
        for (const int32_t id : added) {
            database.run("INSERT OR IGNORE INTO friends SELECT ?1, id FROM accounts WHERE id = ?2 AND id != ?1", me,
                         id);
        }
        for (const int32_t id : removed) database.run("DELETE FROM friends WHERE account = ? AND friend = ?", me, id);
    });
}

}  // namespace social_sdk
