/*
 * Sets up and starts the backend client, and turns its error events into fields and callbacks for
 * the game. Initialize has to run before Connect, because it stores the client that Connect uses.
 * From then on the client's events drive the private handlers: a lost connection or maintenance
 * leaves a text in ServerErrorMessage, while a ban, an outdated version or a takeover also reaches
 * the game through a callback.
 */
#include "backend/client/default_connection_service.h"

#include <cstdlib>

#include "backend/client/configurable_sdk_settings.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "backend/native/sdk_settings_data.h"
#include "engine/core/format.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/localization/localizer.h"
#include "state/console_command_manager.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr auto CertPath = SDKSettingsData::kCertificateFile;
constexpr auto kCipherKeyVariable = "CORVANE_BACKEND_KEY";
constexpr auto kCipherPasswordVariable = "CORVANE_BACKEND_PASSWORD";
// Equal to 27 hours, 46 minutes and 40 seconds.
constexpr int64_t kFakeMaintenanceSeconds = 100000;

// getenv returns null for a variable that is not set, and a std::string must not be built from
// null, so that case becomes an empty string.
std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// The environment is read once, here; later changes to the variables do not reach this object.
DefaultConnectionService::DefaultConnectionService()
    : blowfishIV(environmentValue(kCipherKeyVariable)), blowfishPWD(environmentValue(kCipherPasswordVariable)) {}

void DefaultConnectionService::Initialize(SocialSDK& SDK) {
    SDKInstance = SDK;
    SDK.OnCheckInFromAnotherDeviceError.add(this, &DefaultConnectionService::onAnotherDevice);
    // The lambda looks the slot up when the event fires, so IncorrectGameVersion may be filled in
    // after Initialize.
    SDK.OnVersionTooOldError.add(this, [this] { IncorrectGameVersion(); });
    SDK.OnConnectionStateChanged.add(this, &DefaultConnectionService::onConnectionStateChanged);
    SDK.OnMessageReceived.add(this, &DefaultConnectionService::onMessageReceived);
    SDK.OnMaintananceModeError.add(
        this, [this](const std::string& message, int64_t endTime, int64_t) { onMaintenance(message, endTime); });
    SDK.OnPlayerBannedError.add(this, &DefaultConnectionService::onBanned);

    // With no message and an end time ahead, this takes the planned path in onMaintenance: at
    // timestamp 1000 the end would be 101000. An end time of 0, as in the next lambda, takes the
    // unplanned path.
    const auto fakePlanned = [this] { onMaintenance({}, Utils::getSystemTimestamp() + kFakeMaintenanceSeconds); };
    const auto fakeUnplanned = [this] { onMaintenance({}, 0); };
    ConsoleCommandManager::RegisterConsoleCommand("makvel", {this, fakePlanned}, "Raises fake kvel maitanance");
    ConsoleCommandManager::RegisterConsoleCommand("erkvel", {this, fakeUnplanned}, "Raises fake kvel maitanance");
}

void DefaultConnectionService::Connect(int appId, const std::string& kvelServerAddres, int kvelServerPort) {
    SDKSettingsData record = SDKSettingsData::Construct();
    record.SetUDID("");
    record.SetServerAddress(kvelServerAddres);
    record.SetAppId(appId);
    record.SetGameVersion(service<DeviceService>().applicationVersion());
    record.SetServerPort(kvelServerPort);
    record.SetBlowFishKey(blowfishIV);
    record.SetBlowFishPassword(blowfishPWD);
    record.SetServerCAPath(CertPath);
    // Network id and type are set together or not at all, since the type has a default even when
    // no link was chosen.
    if (!DefaultNetworkIdToCheckin.empty()) {
        record.SetNetworkIdUsedForAutoCheckin(DefaultNetworkIdToCheckin);
        record.SetNetworkTypeUsedForAutoCheckin(static_cast<uint8_t>(DefaultNetworkTypeToCheckin));
    }
    // The library copies the settings; a failed setup releases the record too, and starts nothing.
    SDKInstance->Setup(record);
    record.Dispose();
    SDKInstance->KvelStart(true);
}

// Here the version, key and password come from the asset, not from the device and the environment,
// and DefaultNetworkIdToCheckin is not used.
void DefaultConnectionService::Connect(const ConfigurableSDKSettings& Settings) {
    SDKSettingsData record = SDKSettingsData::Construct();
    Settings.FillSDKSettingsData(record);
    SDKInstance->Setup(record);
    record.Dispose();
    SDKInstance->KvelStart(true);
}

void DefaultConnectionService::onAnotherDevice() {
    // Set before the callback, so that a connection lost while the game reacts no longer raises
    // the server error.
    SuspendErrorMessage = true;
    LoginFromAnotherDevice();
}

void DefaultConnectionService::onConnectionStateChanged(EConnectionState NewConnectionState) {
    // Only the player's message is held back after a takeover; the crash report entries below are
    // written for each state change.
    if (NewConnectionState == EConnectionState::WaitingForManualReconnect && !SuspendErrorMessage) {
        ServerErrorMessage = Localizer::text("MAINTENANCE_SERVER");
        ErrorIsMaitananceMessage = false;
    }
    CrashReportHelper::SetKeyValue("KVEL_Connection_State", enumName(NewConnectionState));
    CrashReportHelper::Log("KVEL changed connection state to " + enumName(NewConnectionState));
}

// The library lets this message through only from the account that took the player's network link.
void DefaultConnectionService::onMessageReceived(const std::shared_ptr<SCMessage>& message) {
    // Both conditions match what DefaultLoginService::sendTakeoverMessage sends: a message that is
    // not durable, with this exact body. The topic is not compared.
    if (message->IsDurable() || message->Body() != native::kTakeoverMessageBody) return;
    // Leaves the client connected but checked out, the state from which
    // DefaultLoginService::Restart checks in again.
    SDKInstance->CheckOut();
    onAnotherDevice();
}

// An end time of 0 means that no end is known. Otherwise the server's text is used, or the
// localized one if it is blank, with the end date in place of {0}: "Back at {0}" becomes "Back at"
// and the date.
void DefaultConnectionService::onMaintenance(const std::string& message, int64_t endTime) {
    ErrorIsMaitananceMessage = endTime != 0;
    if (ErrorIsMaitananceMessage) {
        // The server's text is no format pattern: any other braces in it stand as they are.
        const std::string text = isBlank(message) ? Localizer::text("MAINTENANCE_PLANNED") : message;
        ServerErrorMessage = replaceAll(text, "{0}", Utils::getDateTimeFromTimestamp(endTime).toText());
    } else {
        ServerErrorMessage = Localizer::text("MAINTENANCE_SERVER");
    }
    // Set for planned and unplanned maintenance alike. Without a manager, the message is still
    // kept.
    if (const auto manager = KVELManager::Instance()) manager->IsKvelInMaintenanceMode = true;
}

// The first three arguments describe the reason; name is not the player's name. The account id
// comes last here but first in the report, so account 42 gives "Player 42 Banned! (Reason: ...".
void DefaultConnectionService::onBanned(const std::string& name, const std::string& text, const std::string& other,
                                        int accountId) {
    // The flag and the report are stored first, so the callback can already read them.
    KvelPlayerIsBanned = true;
    KvelPlayerBannedReport = formatText("Player {0} Banned! (Reason: {1} {2} {3}) ", accountId, name, text, other);
    PlayerBanned(name, text, other, accountId);
}

}  // namespace corvane
