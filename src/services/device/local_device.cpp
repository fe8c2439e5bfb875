/*
 * Answers the game's questions about its device on a desktop computer, mixing readings from
 * `desktop` with values kept in the settings. Commands such as `graphics` and `memory` write those
 * settings and the getters read them at the moment of the call, so a change shows at once and
 * outlasts the run. `isInteractive` decides whether actions such as opening an address or showing
 * a dialog reach the desktop. In an unattended run dialogs collect in a queue instead, and `press`
 * and `dismiss` answer the oldest first.
 */
#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/next_frame.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "engine/data/settings.h"
#include "services/device/desktop.h"
#include "services/local_service.h"
#include "services/services.h"

namespace corvane {
namespace {

constexpr std::string_view kGraphicsSetting = "device.graphicsName";
constexpr std::string_view kMemorySetting = "device.memoryMegabytes";
constexpr std::string_view kLanguageSetting = "device.language";
constexpr std::string_view kReachableSetting = "device.reachable";
constexpr std::string_view kIdentifierSetting = "device.identifier";
constexpr std::string_view kAdvertisingIdSetting = "device.advertisingId";

/// The quality rules know only phones' graphics, and would put any desktop in the lowest tier.
constexpr std::string_view kCapableGraphics = "Adreno 640";
constexpr int kApiLevel = 29;

bool isInteractive() { return Services::options().isInteractive; }

/// Addresses can come from a server, and the desktop would hand any other kind to whatever program claims it.
bool isSafeToOpen(std::string_view address) {
    const std::string lower = toLower(address);
    return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:");
}

/// The desktop, with settings in place of what only a phone has. Unless a person is playing, it keeps to itself:
/// addresses are only recorded, the clipboard is its own, and a dialog waits for a script's `press` or `dismiss`.
class LocalDevice final : public DeviceService, public LocalService {
public:
    LocalDevice() : LocalService("device") {
        addCommand("online", [] { settings().setInt(kReachableSetting, 1); });
        addCommand("offline", [] { settings().setInt(kReachableSetting, 0); });
        addCommand("graphics", [](std::string_view text) { settings().setText(kGraphicsSetting, text); });
        addCommand("memory", &setMemory);
        addCommand("language", &setLanguage);
        addCommand("press", {this, &LocalDevice::pressButton});
        addCommand("dismiss", {this, [this] { closeDialog(std::nullopt); }});
    }

    std::string model() const override { return "Desktop"; }
    std::string operatingSystem() const override { return desktop::operatingSystem(); }
    std::string uniqueIdentifier() const override { return installationId(kIdentifierSetting); }
    int apiLevel() const override { return kApiLevel; }
    std::string graphicsName() const override { return settings().getText(kGraphicsSetting, kCapableGraphics); }
    // The fallback is an ordinary argument, so the desktop is asked on every call, even when the
    // `memory` command has set a figure.
    int memoryMegabytes() const override { return settings().getInt(kMemorySetting, desktop::memoryMegabytes()); }
    std::int64_t allocatedBytes() const override { return desktop::allocatedBytes(); }
    int processorCount() const override { return desktop::processorCount(); }
    int processorMegahertz() const override { return desktop::processorMegahertz(); }
    // Counts as online until `offline` stores a 0; the network itself is not probed.
    bool isNetworkReachable() const override { return settings().getInt(kReachableSetting, 1) != 0; }
    std::string applicationId() const override { return "com.tolven.spacecorvane"; }
    std::string applicationVersion() const override { return CORVANE_VERSION; }

    // A language set by command wins over the desktop's. Without one, an unattended run gets
    // English whatever the machine's locale, so scripts see the same texts everywhere.
    DeviceLanguage language() const override {
        const auto chosen = parseEnum<DeviceLanguage>(settings().getText(kLanguageSetting));
        return chosen.value_or(isInteractive() ? desktop::language() : DeviceLanguage::English);
    }

    void requestAdvertisingId(Callback<std::string> done) override {
        // The id is made by the first request that succeeds, and later ones get the same. It has
        // its own setting, apart from that of `uniqueIdentifier`.
        answerLater({this, [done](bool succeeded) { done(succeeded ? installationId(kAdvertisingIdSetting) : ""); }});
    }

    void keepScreenAwake() override {
        if (isInteractive()) desktop::keepScreenAwake();
    }

    void openAddress(std::string_view address) override {
        // The order matters: `succeeds` comes first and so uses up a pending `fail-next` even if
        // the address is then refused, and the desktop is asked only after both checks.
        // Unattended, an accepted address counts as opened although nothing was launched.
        const bool opened =
            succeeds() && isSafeToOpen(address) && (!isInteractive() || desktop::openAddress(std::string(address)));
        record("address", DataNode::map({{"address", address}, {"opened", opened}}));
        if (!opened) Log::warning("Could not open the address " + std::string(address));
    }

    void setClipboard(std::string_view text) override {
        // The copy is kept in both modes because `clipboard` answers from it and never reads the
        // desktop's clipboard.
        copiedText = text;
        if (isInteractive()) desktop::setClipboard(copiedText);
    }

    std::string clipboard() const override { return copiedText; }

    void showDialog(NativeDialog dialog, Callback<std::optional<int>> closed) override {
        record("dialog", DataNode::map({{"title", dialog.title}, {"message", dialog.message}}));
        if (isInteractive()) {
            // `desktop::showDialog` blocks until the player answers, so it is put off to the next
            // frame. The caller thus returns first, and `closed` never runs inside `showDialog`.
            runNextFrame({this, [dialog, closed] { closed(desktop::showDialog(dialog)); }});
        } else {
            // Moving out of `dialog` is possible only because the title and message have already
            // been recorded.
            openDialogs.push_back({std::move(dialog.buttons), std::move(closed)});
        }
    }

private:
    struct OpenDialog {
        std::vector<std::string> buttons;
        Callback<std::optional<int>> closed;
    };

    static void setMemory(std::string_view megabytes) {
        // Checked before anything is stored, so a bad argument leaves the earlier figure in force.
        if (!parseInt(megabytes)) throw std::invalid_argument("expected: memory MEGABYTES");
        settings().setInt(kMemorySetting, *parseInt(megabytes));
    }

    static void setLanguage(std::string_view language) {
        if (!parseEnum<DeviceLanguage>(language))
            throw std::invalid_argument("expected one of " + join(enumTable<DeviceLanguage>().names, ", "));
        settings().setText(kLanguageSetting, language);
    }

    // The reference points into the queue and is valid only until `closeDialog` removes that
    // entry. Interactive runs put nothing in the queue, so there `press` and `dismiss` end in this
    // exception.
    const OpenDialog& frontDialog() const {
        if (openDialogs.empty()) throw std::invalid_argument("no dialog is open");
        return openDialogs.front();
    }

    // Turns a label into the index the game expects: with the buttons "Yes" and "No", pressing
    // "No" closes the dialog with 1. The label must match exactly, and of two equal labels the
    // first is taken. An unknown label leaves the dialog open.
    void pressButton(std::string_view label) {
        const std::vector<std::string>& buttons = frontDialog().buttons;
        const auto found = std::ranges::find(buttons, label);
        if (found == buttons.end()) throw std::invalid_argument("the dialog's buttons are " + join(buttons, ", "));
        closeDialog(static_cast<int>(found - buttons.begin()));
    }

    void closeDialog(std::optional<int> button) {
        // The callback is copied out of the entry before `pop_front` destroys it. With an empty
        // queue `frontDialog` throws first, so nothing is scheduled.
        runNextFrame({this, [closed = frontDialog().closed, button] { closed(button); }});
        openDialogs.pop_front();
    }

    std::string copiedText;
    std::deque<OpenDialog> openDialogs;
};

}  // namespace

std::unique_ptr<DeviceService> DeviceService::create() { return std::make_unique<LocalDevice>(); }

}  // namespace corvane
