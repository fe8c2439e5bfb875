#pragma once

#include <optional>
#include <string>

#include "services/device/device_service.h"

/// What the local device service asks of a Linux desktop.
namespace corvane::desktop {

std::string operatingSystem();
int memoryMegabytes();
std::int64_t allocatedBytes();
int processorCount();
int processorMegahertz();
/// The language of the player's locale.
DeviceLanguage language();
/// The language of a locale name such as "pt_BR.UTF-8".
DeviceLanguage languageOfLocale(std::string_view locale);

void keepScreenAwake();
bool openAddress(const std::string& address);
void setClipboard(const std::string& text);
/// Waits for the player. Gives the index of the button pressed, or none when the dialog was closed or cannot be shown.
std::optional<int> showDialog(const NativeDialog& dialog);

}  // namespace corvane::desktop
