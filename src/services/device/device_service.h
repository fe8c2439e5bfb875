#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace corvane {

CORVANE_ENUM(DeviceLanguage, Unknown, English, French, Italian, German, Spanish, Portuguese, Chinese, ChineseSimplified,
             ChineseTraditional, Korean, Japanese, Russian, Thai, Polish, Swedish, Dutch, Danish);

struct NativeDialog {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// The machine the game runs on, and what its system does for an application.
class DeviceService {
public:
    static std::unique_ptr<DeviceService> create();
    virtual ~DeviceService() = default;

    virtual std::string model() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual std::string uniqueIdentifier() const = 0;
    /// The level of the mobile system's programming interface.
    virtual int apiLevel() const = 0;
    virtual std::string graphicsName() const = 0;
    virtual int memoryMegabytes() const = 0;
    /// What the game has taken from the heap.
    virtual std::int64_t allocatedBytes() const = 0;
    virtual int processorCount() const = 0;
    /// 0 when it is not known.
    virtual int processorMegahertz() const = 0;
    virtual DeviceLanguage language() const = 0;
    virtual bool isNetworkReachable() const = 0;

    /// The installed package.
    virtual std::string applicationId() const = 0;
    virtual std::string applicationVersion() const = 0;

    /// Answers in a later frame; with the empty text on failure.
    virtual void requestAdvertisingId(Callback<std::string> done) = 0;

    virtual void keepScreenAwake() = 0;
    virtual void openAddress(std::string_view address) = 0;
    virtual void setClipboard(std::string_view text) = 0;
    /// What the game last put there.
    virtual std::string clipboard() const = 0;
    /// `closed` runs in a later frame with the index of the button pressed; with none when the dialog was dismissed.
    virtual void showDialog(NativeDialog dialog, Callback<std::optional<int>> closed) = 0;
};

}  // namespace corvane
