/*
 * Carries out an operator's text commands, which alter the embedded backend or the client's
 * simulated network and request failures. The first word of a line picks a member function from a
 * table, and an Operation made for that one command consumes the remaining words as its arguments.
 * Commands report bad input by throwing, and runOperatorCommand turns that into the text it
 * returns, which is empty on success.
 */
#include "social_sdk/client/operator_commands.h"

#include <algorithm>

#include "social_sdk/client/client.h"
#include "social_sdk/server/embedded_server.h"
#include "social_sdk/text.h"

namespace social_sdk {
namespace {

constexpr auto kStrangerInstallId = "operator's stranger";
// Applies to both signs, so a number that is accepted also fits an int.
constexpr int64_t kLargestNumber = INT32_MAX;

/// One command's arguments, and a connection of its own, so that the client learns of the change as it would of any.
class Operation {
public:
    // Keeps only a view of the line, so the text must outlive the operation.
    Operation(Client& target, std::string_view line) : client(target), arguments(line) {}

    void goOffline() { client.host.online = false; }
    void goOnline() { client.host.online = true; }
    void failNext() { client.requestsToFail = arguments.empty() ? 1 : static_cast<int>(number()); }

    void maintenance() {
        // Starts from the present status so that the version limit and clock offset set by other
        // commands are kept.
        ServiceStatus service = server().status();
        service.inMaintenance = arguments != "off";
        // number() takes the seconds off the front, and what remains is the message: "600 Back
        // soon" ends 600 seconds from now with the text "Back soon". A first word that is no
        // number throws before the status is changed.
        const int64_t seconds = arguments.empty() || !service.inMaintenance ? 0 : number();
        service.maintenanceEnd = seconds > 0 ? server().now() + seconds : 0;
        service.maintenanceMessage = service.inMaintenance ? arguments : "";
        server().setStatus(service);
    }

    void minimumVersion() {
        ServiceStatus service = server().status();
        service.minimumVersion = word();
        server().setStatus(service);
    }

    void clockOffset() {
        ServiceStatus service = server().status();
        service.clockOffset = number();
        server().setStatus(service);
    }

    void country() {
        const std::string code = word();
        if (code.size() != 2) throw std::invalid_argument("a country code has two letters");
        server().setCountry(player(), code);
    }

    void ban() { server().setBan(player(), Ban{"operator", std::string(arguments), ""}); }
    void unban() { server().setBan(player(), std::nullopt); }

    void message() {
        // Taken in a statement of its own, because the body is whatever this leaves: "Hello see
        // you" gives the title "Hello" and the body "see you".
        const std::string title = word();
        server().send(kBackendAccountId, {player()},
                      {{.Title = title, .Body = std::string(arguments), .IsDurable = true}});
    }

    void otherDevice() {
        const int32_t account = player();
        // The client's listen compares the account's active device with its own and stops on a
        // critical error when they differ.
        server().checkIn({stranger().id, account});
    }

    void takeover() {
        const int32_t loser = player();
        const auto players = server().players({loser});
        // Checked before the taker is registered, so a refused takeover creates no second account
        // for it.
        if (players.empty() || players[0].networks.empty())
            throw std::invalid_argument("the player has no network link");

        // A different install id from that of stranger(), which otherDevice checks in to the
        // player's own account: taker and loser have to be two accounts.
        const int32_t taker = server().registerDevice(std::string(kStrangerInstallId) + " with an account").account;
        server().link(taker, players[0].networks[0], true, true);
        server().send(taker, {loser}, {{.Title = "Internal", .Body = kTakeoverMessageBody}});
    }

private:
    std::string word() {
        if (arguments.empty()) throw std::invalid_argument("an argument is missing");
        return takeWord(arguments);
    }

    int64_t number() {
        const std::string text = word();
        const auto parsed = parseNumber(text);
        if (!parsed || *parsed < -kLargestNumber || *parsed > kLargestNumber) {
            throw std::invalid_argument("'" + text + "' is not a number");
        }
        return *parsed;
    }

    EmbeddedServer& server() {
        // Opened on first use, so the offline, online and fail-next commands never touch the
        // backend. This way in does not look at `online`, so the other commands also work while
        // the network is down.
        if (!opened) opened = client.host.openEmbeddedServer();
        return *opened;
    }

    /// This install's account, which is made now if it has never checked in.
    int32_t player() {
        // The id outlasts a check-out, so commands then still apply to the account last used.
        const int32_t checkedIn = client.connection.account().id;
        return checkedIn > 0 ? checkedIn : server().registerDevice(client.host.installId()).account;
    }

    Device stranger() { return server().registerDevice(kStrangerInstallId); }

    Client& client;
    std::string_view arguments;
    std::shared_ptr<EmbeddedServer> opened;
};

struct Command {
    std::string_view name;
    void (Operation::*run)();
};

constexpr Command kCommands[] = {
    {"offline", &Operation::goOffline},
    {"online", &Operation::goOnline},
    {"fail-next", &Operation::failNext},
    {"maintenance", &Operation::maintenance},
    {"minimum-version", &Operation::minimumVersion},
    {"clock-offset", &Operation::clockOffset},
    {"country", &Operation::country},
    {"ban", &Operation::ban},
    {"unban", &Operation::unban},
    {"message", &Operation::message},
    {"other-device", &Operation::otherDevice},
    {"takeover", &Operation::takeover},
};

}  // namespace

std::string runOperatorCommand(Client& client, std::string_view line) {
    // Also removes the name from `line`, which leaves just the arguments for the operation.
    const std::string name = takeWord(line);
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) {
        std::string problem = "unknown command '" + name + "'; there are:";
        for (const Command& known : kCommands) problem.append(" ").append(known.name);
        return problem;
    }

    try {
        Operation operation(client, line);
        (operation.*command->run)();
        return {};
    } catch (const std::exception& failure) {
        // Errors end here as text and do not reach the client's connection, which therefore is not
        // lost over a failed command.
        return name + ": " + failure.what();
    }
}

}  // namespace social_sdk
