// Requests about the player: network links, the profile, packages, friends and messages.

#include "social_sdk/entries/exports.h"

namespace social_sdk {
namespace {

using Players = std::vector<SCPlayerData>;
using Networks = std::vector<SCNetworkData>;
using Messages = std::vector<SCMessage>;
using Packages = std::vector<SCPackageData>;

/// The ids, followed by those of the accounts that hold the networks, each once.
Server::Ids withHolders(Server& server, const Server::Ids& ids, const Networks& networks) {
    Server::Ids all;
    const auto add = [&](int32_t id) {
        // A linear search keeps the first occurrence and the order: ids 5 and 7 with a network
        // held by 5 give 5, 7.
        if (std::ranges::count(all, id) == 0) all.push_back(id);
    };
    std::ranges::for_each(ids, add);
    for (const SCNetworkData& network : networks) {
        // A network that no account holds adds nothing, so the result can be shorter than the two
        // lists together.
        if (const auto holder = server.holderOf(network)) add(*holder);
    }
    return all;
}

/// A request without label or results, whose outcome is also raised as a social event.
void askAndRaise(uint32_t askId, Completion<> done, ESocialEvent success, ESocialEvent failure, Client::Work work) {
    // The event is raised before the completion is posted, and the outbox runs calls in that
    // order, so the application hears the event first. The empty string fills the label that the
    // delegate's signature expects.
    client()->request(std::move(work), [=](bool succeeded) {
        client()->outbox.raise(succeeded ? success : failure);
        client()->outbox.post(done, askId, std::string(), succeeded);
    });
}

Client::Work setProfileField(ProfileField field, Text text) {
    // The text is copied here, while the caller's pointer is still good; the work then owns its
    // value and can run after the exported function has returned.
    return [field, value = takeIn(text)](Server& server, int32_t me) {
        server.setProfileField(me, field, value);
        // GetUserName, GetCustomData and the like answer from the connection's account and not
        // from the server, so that account is refreshed once the server has the new value.
        client()->connection.refreshAccount();
        return true;
    };
}

}  // namespace

extern "C" {

Handle GetNetworks() {
    Networks networks;
    // The list stays empty when the work does not run or finds no player. The caller gets a handle
    // either way, and has to release it.
    client()->connection.use([&](Server& server, int32_t me) {
        for (SCPlayerData& player : server.players({me})) networks = std::move(player.networks);
    });
    return handOut(networks);
}

void AddNetwork(uint32_t askId, uint8_t networkType, Text networkId, Bool forceAdd, Bool forceReplace,
                OnAddNetworkCompleteDelegate done, OnAddNetworkFailedDuplicateDelegate onDuplicate,
                OnAddNetworkFailedConflictDelegate onConflict) {
    using enum LinkResult::Outcome;
    // The completion is told only whether the work succeeded, so the work leaves its full result
    // here. Both closures share ownership, which keeps it alive until the later of them is gone.
    const auto result = std::make_shared<LinkResult>();
    client()->request(
        [=, network = SCNetworkData{networkType, takeIn(networkId)}](Server& server, int32_t me) {
            *result = server.link(me, network, isTrue(forceAdd), isTrue(forceReplace));
            return result->outcome == Linked;
        },
        [=](bool linked) {
            Outbox& outbox = client()->outbox;
            const std::string noLabel;
            outbox.raise(linked ? ESocialEvent::AddNetworkComplete : ESocialEvent::AddNetworkFailed);
            // One callback answers each outcome, while both kinds of refusal raise the same
            // AddNetworkFailed event. With Conflict, for example, the work returns false, the
            // failure event is queued, and then onConflict is queued with the holder, whose handle
            // is made only when the call runs. A callback passed as null is skipped by post, and
            // done does not take its place.
            switch (result->outcome) {
                case Duplicate: return outbox.post(onDuplicate, askId, noLabel, networkType, false);
                case Conflict: return outbox.post(onConflict, askId, noLabel, result->holder, false);
                default: return outbox.post(done, askId, noLabel, linked);
            }
        });
}

void RemoveNetwork(uint32_t askId, int32_t networkType, Text networkId, OnRemoveNetworkCompleteDelegate done) {
    // The type arrives wider than the record can hold: 257 would be stored as 1. The work compares
    // the stored type with the one that was passed and fails when they differ, so asking for 257
    // cannot unlink a network of type 1.
    const SCNetworkData network{static_cast<uint8_t>(networkType), takeIn(networkId)};
    askAndRaise(
        askId, done, ESocialEvent::RemoveNetworkComplete, ESocialEvent::RemoveNetworkFailed,
        [=](Server& server, int32_t me) { return network.NetworkType == networkType && server.unlink(me, network); });
}

void SetUserName(uint32_t askId, Text newName, OnSetNameCompleteDelegate done) {
    askAndRaise(askId, done, ESocialEvent::SetNameComplete, ESocialEvent::SetNameFailed,
                setProfileField(ProfileField::Name, newName));
}

void SetCustomData(uint32_t askId, Text customData, OnSetNameCompleteDelegate done) {
    askAndRaise(askId, done, ESocialEvent::SetCustomDataComplete, ESocialEvent::SetCustomDataFailed,
                setProfileField(ProfileField::CustomData, customData));
}

void SetState(uint32_t askId, Text label, OnSetStateCompleteDelegate done, Text state) {
    // The state shares the work of the name and the custom data, but carries a label back and has
    // no pair of social events of its own here.
    client()->ask<>({askId, takeIn(label)}, done, setProfileField(ProfileField::State, state));
}

void GetPlayerData(uint32_t askId, Text label, OnGetPlayerDataCompleteDelegate done, Ints accountIds, int32_t count,
                   Handle networks) {
    // Ids and networks are both copied when the question is asked, so the application may release
    // its handle or reuse its array as soon as the function returns.
    const auto work = [ids = takeIn(accountIds, count), links = handles().copy<Networks>(networks)](
                          Server& server, int32_t, Players& players) {
        // An account named both by its id and by one of its networks is asked for once.
        players = server.players(withHolders(server, ids, links));
        return true;
    };
    client()->ask<Players>({askId, takeIn(label)}, done, work);
}

void SendPackage(uint32_t askId, Text label, OnSendPackageCompleteDelegate done, Text content) {
    client()->ask<>({askId, takeIn(label)}, done, [text = takeIn(content)](Server& server, int32_t me) {
        server.storePackage(me, text);
        return true;
    });
}

void GetPackages(uint32_t askId, Text label, OnGetPackagesCompleteDelegate done, Ints accountIds, int32_t count) {
    const auto work = [ids = takeIn(accountIds, count)](Server& server, int32_t, Packages& packages) {
        packages = server.packages(ids);
        return true;
    };
    client()->ask<Packages>({askId, takeIn(label)}, done, work);
}

void GetPackage(uint32_t askId, Text label, OnGetPackagesCompleteDelegate done, int32_t accountId) {
    // The address of a parameter is enough, because GetPackages copies the array before it
    // returns.
    GetPackages(askId, label, done, &accountId, 1);
}

// Answers with the whole list as it is afterwards.
void AddFriends(uint32_t askId, Text label, OnAddFriendsCompleteDelegate done, Ints accountIds, int32_t count,
                Handle networks) {
    const auto work = [ids = takeIn(accountIds, count), links = handles().copy<Networks>(networks)](
                          Server& server, int32_t me, Players& friends) {
        // The empty last argument is the list of friends to remove; RemoveFriends fills that one
        // and leaves the additions empty.
        server.changeFriends(me, withHolders(server, ids, links), {});
        // Read only after the change, since the answer has to include the friends just added.
        friends = server.players(server.friends(me));
        return true;
    };
    client()->ask<Players>({askId, takeIn(label)}, done, work);
}

void RemoveFriends(uint32_t askId, Text label, OnRemoveFriendsCompleteDelegate done, Ints accountIds, int32_t count) {
    client()->ask<>({askId, takeIn(label)}, done, [ids = takeIn(accountIds, count)](Server& server, int32_t me) {
        server.changeFriends(me, {}, ids);
        return true;
    });
}

void GetFriends(uint32_t askId, Text label, OnGetFriendsCompleteDelegate done) {
    client()->ask<Players>({askId, takeIn(label)}, done, [](Server& server, int32_t me, Players& friends) {
        friends = server.players(server.friends(me));
        return true;
    });
}

void GetMessages(uint32_t askId, Text label, SCOnGetMessagesCompleteDelegate done) {
    client()->ask<Messages>({askId, takeIn(label)}, done, [](Server& server, int32_t me, Messages& messages) {
        // The ids are noted when the work runs, not when the answer is delivered. DeleteMessages
        // takes its list from them, so clearing first makes each fetch replace the one before:
        // after fetching 1, 2 and then 2, 3, only 2 and 3 are remembered.
        messages = server.inbox(me);
        client()->lastFetchedMessages.clear();
        for (const SCMessage& message : messages) client()->lastFetchedMessages.push_back(message.Id);
        return true;
    });
}

// Removes what had been fetched when it was asked; a message that arrived later waits for the next fetch. After a
// change of account it fails, since the fetched messages would stay and come again.
void DeleteMessages(uint32_t askId, Text label, SCOnDeleteMessagesCompleteDelegate done) {
    // Both values are taken when the deletion is asked for, while `me` is the account at the time
    // the work runs. Asked as account 12 and run as 15, the comparison fails, nothing is deleted
    // and the request reports failure.
    const auto work = [ids = client()->lastFetchedMessages, owner = GetAccountId()](Server& server, int32_t me) {
        if (me == owner) server.deleteMessages(me, ids);
        return me == owner;
    };
    client()->ask<>({askId, takeIn(label)}, done, work);
}

void SendMessages(uint32_t askId, Ints accountIds, int32_t count, Text label, SCOnSendMessagesCompleteDelegate done,
                  Handle messages) {
    // The messages are copied out of their record, so adding to the array afterwards does not
    // change what is sent.
    const auto work = [ids = takeIn(accountIds, count), list = handles().copy<Messages>(messages)](Server& server,
                                                                                                   int32_t me) {
        server.send(me, ids, list);
        return true;
    };
    client()->ask<>({askId, takeIn(label)}, done, work);
}

void SendMessagesToFriends(uint32_t askId, Text label, SCOnSendMessagesCompleteDelegate done, Handle messages) {
    const auto work = [list = handles().copy<Messages>(messages)](Server& server, int32_t me) {
        // The friends are looked up when the work runs, so a change made between asking and
        // sending counts.
        server.send(me, server.friends(me), list);
        return true;
    };
    client()->ask<>({askId, takeIn(label)}, done, work);
}

}  // extern "C"
}  // namespace social_sdk
