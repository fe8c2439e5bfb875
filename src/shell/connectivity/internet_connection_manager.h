#pragma once

#include "state/persistent.h"

namespace corvane {

/// Checks on a timer of game time whether the game is online: the device has a network, and the backend client, if
/// there is one, is connected. A scene that carries a copy retunes the timer of the live one.
class InternetConnectionManager : public Persistent<InternetConnectionManager> {
public:
    static void describe(Type<InternetConnectionManager>& type);

    /// Whether there is a manager, and it is connected.
    static bool isOnline() { return Instance() && Instance()->isConnected(); }

    /// False until a check has completed.
    bool isConnected() const { return _isConnected && _connectionChecked; }
    bool wasConnectionChecked() const { return _connectionChecked; }
    /// Whether the device had a network at the last tick.
    bool getInternetReachability() const { return _internetReachability; }

    /// Forgets the last result, and checks again after `delay` seconds.
    void forceCheckConnection(float delay);
    void setCheckConnectionInterval(float interval) { _connectionCheckInterval = interval; }
    /// Waits for as long as the backend client is connecting.
    Routine checkConnection(Callback<> isOnlineAction, Callback<> isOfflineAction);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    float connectionCheckInterval = 5;
    float ingameConnectionCheckInterval = 15;

    float _connectionCheckInterval = 5;
    float _connectionCheckTime = 0;
    bool _internetReachability = true;
    bool _isConnected = true;
    bool _connectionChecked = false;
    bool _checkConnectionRunning = false;
};

}  // namespace corvane
