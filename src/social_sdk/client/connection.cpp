/*
 * Moves the client between Disconnected and CheckedIn as a state machine. Commands such as start
 * and checkIn set the state or a wish, and advance then repeats step until nothing more is due,
 * delivering the outbox after each one. A command also sets a flag that holds advance back until
 * listen clears it, so the work begins on a later tick. Server calls made from listen, step and
 * use run inside guarded, which turns a ServerError into a lost connection and a quick or manual
 * reconnect.
 */
#include "social_sdk/client/connection.h"

#include <algorithm>
#include <utility>

#include "social_sdk/text.h"

namespace social_sdk {

using enum EConnectionState;

void Connection::configure(SDKSettingsData newSettings) { settings = std::move(newSettings); }

void Connection::setAutoCheckIn(SCNetworkData network) {
    if (!settings) return;
    settings->NetworkTypeUsedForAutoCheckin = network.NetworkType;
    settings->NetworkIdUsedForAutoCheckin = std::move(network.NetworkId);
}

void Connection::start(bool withCheckIn) {
    // After a critical error this does nothing until resetCriticalError has been called.
    if (!settings || current != Disconnected || error != EErrorType::None) return;

    if (withCheckIn) {
        // With the fallback, an automatic network that nobody holds leads to the device's own
        // account; a wish made by checkIn has none and fails instead.
        wish = CheckInWish{.userName = settings->ProvidedUserName, .fallsBackToOwnAccount = true};
        if (!settings->NetworkIdUsedForAutoCheckin.empty()) {
            wish->network = {settings->NetworkTypeUsedForAutoCheckin, settings->NetworkIdUsedForAutoCheckin};
        }
    }
    quickRetries = settings->QuickReconnectionsAmount;
    connectingFor = 0;
    command(Connecting);
}

void Connection::stop() {
    if (current == Disconnected) return;
    // Must come before the server is dropped, because leave still reports the player as absent
    // through it.
    leave();
    server.reset();
    if (isConnected()) enter(Disconnecting);
    command(Disconnected);
}

void Connection::reconnect() {
    if (current != WaitingForManualReconnect && current != WaitingForQuickReconnect) return;
    quickRetries = settings->QuickReconnectionsAmount;
    connectingFor = 0;
    // The wait takes over what is left of the time lock: with 30 seconds left, step moves on to
    // Reconnecting after 30 seconds, and with 0 that state is entered at once.
    retryIn = lockLeft;
    command(lockLeft > 0 ? WaitingForReconnect : Reconnecting);
}

void Connection::checkIn(std::optional<SCNetworkData> network, std::string userName) {
    if (current == Disconnected) return outbox.raise(ESocialEvent::CheckInFailed);

    wish = CheckInWish{std::move(network), std::move(userName)};
    // The check-in that this one replaces must not be reported as if it were this one's success.
    completionIsDue = false;
    // While there is no connection the wish is only kept, and step takes it up once the state is
    // Connected.
    if (isConnected()) command(WaitingForCheckingIn);
}

void Connection::checkOut() {
    leave();
    // Relies on the order of the enum: the check-in states come after Connected. With the wish
    // gone, step then stays there.
    if (current > Connected) command(Connected);
}

void Connection::leave() {
    try {
        if (server && wasCheckedIn) server->setPresent(device, false);
    } catch (const ServerError& failure) {
        // Logged and not passed on: stopOn runs inside guarded, where a throw from here would turn
        // a critical stop into an ordinary loss with retries.
        outbox.log(ESCLogLevel::Errors, failure.what());
    }
    wish.reset();
    wasCheckedIn = completionIsDue = false;
}

void Connection::setInBackground(bool inBackground) {
    use([&](Server& backend, int32_t) { backend.setPresent(device, !inBackground); });
}

void Connection::lose(const std::string& reason) {
    const bool wasTrying = current == Connecting || current == QuickReconnecting || current == Reconnecting;
    // A loss reported while already waiting or disconnected is ignored, so it cannot restart the
    // delay or the time lock.
    if (!isConnected() && !wasTrying) return;

    outbox.log(ESCLogLevel::Errors, "Connection lost: " + reason);
    outbox.raise(ESocialEvent::ErrorOccured);
    server.reset();
    completionIsDue = false;
    // Coming back goes to the same account, even if the automatic network has another holder by then.
    if (wasCheckedIn && !wish) wish = CheckInWish{};

    // The count goes down in step, when the wait ends. With an amount of 2, a failed first attempt
    // is followed by two quick ones (2 to 1, 1 to 0), and the next loss finds 0 and waits for a
    // manual reconnect.
    if (quickRetries > 0) {
        retryIn = settings->QuickReconnectionsPeriod;
        return enter(WaitingForQuickReconnect, reason);
    }
    if (settings->UseGlobalTimeLockOnFail) {
        lockLeft = settings->DefaultGlobalTimeLock;
        outbox.raise(ESocialEvent::GlobalTimeLockSet);
    }
    enter(WaitingForManualReconnect, reason);
}

// Only ServerError is caught. After false the server pointer may be null, so callers must not go
// on using it.
bool Connection::guarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const ServerError& failure) {
        lose(failure.what());
        return false;
    }
}

bool Connection::use(const std::function<void(Server&, int32_t)>& work) {
    return current == CheckedIn && guarded([&] { work(*server, player.id); });
}

void Connection::refreshAccount() {
    Account fresh = server->account(device.account);
    if (fresh.name != player.name) outbox.raise(ESocialEvent::UserNameChanged);
    player = std::move(fresh);
}

// The one place that changes the state. The callback is also given the current error, so stopOn
// has to set that first.
void Connection::enter(EConnectionState state, const std::string& reason) {
    current = state;
    outbox.log(ESCLogLevel::ConnectionState, "Connection state " + std::to_string(handOut(state)));
    outbox.post(outbox.delegates.stateChanged, state, reason, error);
}

void Connection::command(EConnectionState state) {
    commanded = true;
    enter(state);
}

void Connection::listen() {
    commanded = false;
    if (!isConnected()) return;
    if (!host.online) return lose("the network is down");
    if (!server->hasNews()) return;

    guarded([&] {
        const ServiceStatus service = server->status();
        // A refusal has already reset the server and entered Disconnected, so nothing below may
        // run.
        if (!admits(service)) return;
        synchroniseTime(service);
        if (current != CheckedIn) return;

        refreshAccount();
        if (player.activeDevice != device.id) {
            outbox.post(outbox.delegates.anotherDevice, player.activeDevice);
            return stopOn(EErrorType::CheckinFromAnotherDevice);
        }
        if (!admits(player)) return;
        // Each announced notice moves lastNotice on, so the next call asks only for later ones.
        for (const Notice& notice : server->noticesAfter(player.id, lastNotice)) announce(notice);
    });
}

void Connection::announce(const Notice& notice) {
    lastNotice = notice.id;
    // Bound by position, not by name: the order must match that of the members of listeners.
    const auto& [online, offline, stateChanged, received] = outbox.delegates.listeners;
    const auto sender = static_cast<int32_t>(notice.message.AccountId);
    switch (notice.kind) {
        case Notice::Kind::Message: return outbox.post(received.call, received.label, notice.message, true);
        case Notice::Kind::FriendOnline: return outbox.post(online.call, online.label, sender, true);
        case Notice::Kind::FriendOffline: return outbox.post(offline.call, offline.label, sender, true);
        case Notice::Kind::FriendState:
            return outbox.post(stateChanged.call, stateChanged.label, sender, notice.message.Body, true);
    }
}

void Connection::advance(float seconds) {
    // Timers run down first, so a wait that ends in this tick is acted on in it. A known device
    // can then get from there to CheckedIn within the one call.
    countDown(seconds);
    for (bool moved = true; moved && !commanded;) {
        // After a failed step the next try waits for another tick, however short the settings make the delay.
        if (!guarded([&] { moved = step(); })) moved = false;
        outbox.deliver();
    }
}

void Connection::countDown(float seconds) {
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    retryIn = std::max(retryIn - seconds, 0.0f);
    lockLeft = std::max(lockLeft - seconds, 0.0f);
    if (!isConnected() && current != Disconnected && current != WaitingForManualReconnect) connectingFor += seconds;
}

/// Takes the next step towards being checked in. False when there is none to take now.
bool Connection::step() {
    // True makes advance call again at once, so a branch that returns it must have changed the
    // state or cleared what was due; otherwise the loop would not end.
    switch (current) {
        case Connecting:
        case QuickReconnecting:
        case Reconnecting: connect(); return true;

        case WaitingForQuickReconnect:
            if (retryIn > 0) return false;
            --quickRetries;
            if (settings->SilentReconnectEnabled) outbox.raise(ESocialEvent::PerformingSilentReconnect);
            enter(QuickReconnecting);
            return true;

        case WaitingForReconnect:
            if (retryIn > 0) return false;
            enter(Reconnecting);
            return true;

        case Connected:
        case WaitingForCheckingIn:
            if (!wish) return false;
            beginCheckIn();
            return true;

        case Registering: registerDevice(); return true;
        case CheckingIn: finishCheckIn(); return true;

        case CheckedIn:
            // The exchange clears the flag, so each check-in is reported once, a step after the
            // change to CheckedIn has been delivered.
            if (!std::exchange(completionIsDue, false)) return false;
            outbox.raise(ESocialEvent::CheckInComplete);
            return true;

        default: return false;
    }
}

void Connection::connect() {
    outbox.log(ESCLogLevel::Connection, "Connecting to " + settings->ServerAddress);
    server = host.connect(settings->ServerAddress);
    const ServiceStatus service = server->status();
    if (!admits(service)) return;

    // Before the first check-in there is no account to take these from; refreshAccount later
    // replaces them with the account's own.
    if (player.id == 0) {
        player.country = service.country;
        player.language = service.language;
    }
    // A file that connects but cannot check in must still run out of retries.
    if (!wish) quickRetries = settings->QuickReconnectionsAmount;
    connectingFor = 0;
    enter(Connected);
    synchroniseTime(service);
}

void Connection::synchroniseTime(const ServiceStatus& service) {
    const auto before = std::exchange(clockOffset, service.clockOffset);
    // An unknown offset differs from a known 0. Going from unknown to 0 raises all three events,
    // from 0 to 5 only TimeUpdated, and from 5 to 5 none.
    if (before == clockOffset) return;

    outbox.log(ESCLogLevel::TimeStatus, "Server time is " + std::to_string(serverTime()));
    outbox.raise(ESocialEvent::TimeUpdated);
    if (before) return;
    outbox.raise(ESocialEvent::TimeStatusChanged);
    outbox.raise(ESocialEvent::TimeBecameActual);
}

std::string Connection::installId() const { return settings->UDID.empty() ? host.installId() : settings->UDID; }

void Connection::beginCheckIn() {
    const auto known = server->findDevice(installId());
    if (known) device = *known;
    enter(known ? CheckingIn : Registering);
}

void Connection::registerDevice() {
    try {
        device = server->registerDevice(installId());
    } catch (const ServerError&) {
        outbox.raise(ESocialEvent::RegisterFailed);
        // Passed on so that guarded treats it as a loss. The wish survives, and registration is
        // tried again after reconnecting.
        throw;
    }
    outbox.raise(ESocialEvent::DeviceIdChanged);
    outbox.raise(ESocialEvent::RegisterComplete);
    enter(CheckingIn);
}

void Connection::finishCheckIn() {
    std::optional<int32_t> target = wish->network ? server->holderOf(*wish->network) : device.account;
    if (!target && wish->fallsBackToOwnAccount) target = device.account;
    if (!target) {
        wish.reset();
        outbox.raise(ESocialEvent::CheckInFailed);
        // A failed switch to another account leaves the player checked in to the former one.
        return enter(wasCheckedIn ? CheckedIn : Connected);
    }

    const Account wanted = server->account(*target);
    // Tested before the server is told of the check-in, so a banned account is not checked in.
    if (!admits(wanted)) return;
    lastNotice = server->checkIn({device.id, wanted.id});
    device.account = wanted.id;
    if (wanted.name.empty() && !wish->userName.empty()) {
        server->setProfileField(wanted.id, ProfileField::Name, wish->userName);
    }
    // Read again because the name may just have been written; `wanted` still holds the old one.
    refreshAccount();

    // Cleared only after the last server call, so that a loss during the check-in keeps the wish
    // for the next attempt.
    wish.reset();
    wasCheckedIn = completionIsDue = true;
    quickRetries = settings->QuickReconnectionsAmount;
    enter(CheckedIn);
}

bool Connection::admits(const ServiceStatus& service) {
    if (service.inMaintenance) {
        // Adds the offset from this status itself, since synchroniseTime runs only after the
        // service has been admitted.
        outbox.post(outbox.delegates.maintenance, service.maintenanceMessage, service.maintenanceEnd,
                    host.localTime() + service.clockOffset);
        stopOn(EErrorType::Maintenance);
    } else if (isOlderVersion(settings->GameVersion, service.minimumVersion)) {
        outbox.post(outbox.delegates.versionTooOld, service.minimumVersion);
        stopOn(EErrorType::VersionTooOld);
    }
    return error == EErrorType::None;
}

bool Connection::admits(const Account& account) {
    if (!account.ban) return true;
    outbox.post(outbox.delegates.banned, account.ban->name, account.ban->text, account.ban->other, account.id);
    stopOn(EErrorType::PlayerBanned);
    return false;
}

void Connection::stopOn(EErrorType criticalError) {
    error = criticalError;
    // Has to be asked before leave, which clears the wish: only a check-in still under way is
    // reported as failed.
    if (wish) outbox.raise(ESocialEvent::CheckInFailed);
    leave();
    server.reset();
    outbox.raise(ESocialEvent::CriticalErrorOccured);
    enter(Disconnected);
}

}  // namespace social_sdk
