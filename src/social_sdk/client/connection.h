#pragma once

#include <memory>
#include <optional>

#include "social_sdk/client/host.h"
#include "social_sdk/client/outbox.h"
#include "social_sdk/server/server.h"

namespace social_sdk {

/// The way from Disconnected to CheckedIn and back: connecting, registering, checking in, reconnecting after a loss
/// and stopping on a critical error. Commands change the state at once; the work they ask for is done in `advance`.
class Connection {
public:
    Connection(Host& machine, Outbox& callbacks) : host(machine), outbox(callbacks) {
        host.warn = [this](const std::string& line) { outbox.log(ESCLogLevel::File, line); };
    }

    void configure(SDKSettingsData newSettings);
    void setAutoCheckIn(SCNetworkData network);

    void start(bool withCheckIn);
    void stop();
    void reconnect();
    void resetCriticalError() { error = EErrorType::None; }
    /// Checks in to the account that holds `network`, or without one to the device's own.
    void checkIn(std::optional<SCNetworkData> network, std::string userName);
    void checkOut();
    void setInBackground(bool inBackground);
    void lose(const std::string& reason);

    /// Takes in what has happened on the server. Does no I/O when nothing has.
    void listen();
    /// Counts the timers down and takes every step that is due, delivering the callbacks of each before the next.
    void advance(float seconds);

    /// Runs `work` on the server if the player is checked in. False if not, or if the connection was lost over it.
    bool use(const std::function<void(Server&, int32_t me)>& work);
    /// Reads the account again, after a request that changed it.
    void refreshAccount();

    bool isSetUp() const { return settings.has_value(); }
    EConnectionState state() const { return current; }
    EErrorType criticalError() const { return error; }
    int32_t deviceId() const { return device.id; }
    /// Stays as it is after a check-out. Before the first check-in its id is 0.
    const Account& account() const { return player; }
    /// Once the offset to the server's clock is known it stays good, also while the connection is down.
    bool isTimeActual() const { return clockOffset.has_value(); }
    int64_t serverTime() const { return host.localTime() + clockOffset.value_or(0); }

    float timeToNextReconnect() const { return retryIn; }
    float connectingTime() const { return connectingFor; }
    float timeLockLeft() const { return lockLeft; }
    int32_t quickReconnectionsLeft() const { return quickRetries; }

private:
    struct CheckInWish {
        std::optional<SCNetworkData> network;
        std::string userName;
        bool fallsBackToOwnAccount = false;
    };

    bool isConnected() const { return current >= EConnectionState::Connected; }
    bool guarded(const std::function<void()>& work);
    void enter(EConnectionState state, const std::string& reason = {});
    void command(EConnectionState state);

    void countDown(float seconds);
    bool step();
    void connect();
    void beginCheckIn();
    void registerDevice();
    void finishCheckIn();
    void leave();
    std::string installId() const;

    bool admits(const ServiceStatus& service);
    bool admits(const Account& account);
    void stopOn(EErrorType criticalError);
    void synchroniseTime(const ServiceStatus& service);
    void announce(const Notice& notice);

    Host& host;
    Outbox& outbox;
    std::optional<SDKSettingsData> settings;
    std::shared_ptr<Server> server;

    EConnectionState current = EConnectionState::Disconnected;
    EErrorType error = EErrorType::None;
    bool commanded = false;  ///< The application has just changed the state; the work waits for the next tick.
    std::optional<CheckInWish> wish;
    bool wasCheckedIn = false;     ///< Where to return to after a failed check-in or a lost connection.
    bool completionIsDue = false;  ///< CheckedIn has been reported and CheckInComplete not yet.

    Device device;
    Account player;
    int64_t lastNotice = 0;
    std::optional<int64_t> clockOffset;

    int32_t quickRetries = 0;
    float retryIn = 0;
    float connectingFor = 0;
    float lockLeft = 0;
};

}  // namespace social_sdk
