/*
 * Counts the device's processors and finds their highest clock rate, trying the system's own files
 * first and the device service second. Both results go into one InfoData, which a Probe fills as
 * it is constructed and which the public call then hands out by reference.
 */
#include "shell/device/cpu_info.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/format.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "state/utils.h"

namespace corvane {
namespace {

using InfoData = CPUInfo::InfoData;

constexpr std::int64_t kKilo = 1000;

/// A folder or file that cannot be read fails the method with an error, which is logged.
bool countFromSystemFiles(InfoData& info) {
    for (const auto& entry : std::filesystem::directory_iterator("/sys/devices/system/cpu")) {
        const std::string name = toLower(entry.path().stem().string());
        if (entry.is_regular_file() && name.starts_with("cpu") && parseInt(name.substr(3))) ++info.CPUCount;
    }
    return info.CPUCount > 0;
}

bool countFromDevice(InfoData& info) {
    info.CPUCount = service<DeviceService>().processorCount();
    return true;
}

bool frequencyFromSystemFiles(InfoData& info) {
    for (int core = 0; core < info.CPUCount; ++core) {
        const std::string path = formatText("/sys/devices/system/cpu/cpu{0}/cpufreq/cpuinfo_max_freq", core);
        std::ifstream file(path);
        if (!file) throw std::runtime_error("Could not read " + path);
        std::string kilohertz;
        std::getline(file, kilohertz);
        // The file gives kilohertz, so "1800000" becomes 1,800,000,000 Hz. A line that is not a
        // number counts as 0 and leaves the maximum alone.
        info.CPUFreqHz = std::max(info.CPUFreqHz, parseInt64(kilohertz).value_or(0) * kKilo);
    }
    return true;
}

bool frequencyFromDevice(InfoData& info) {
    // kKilo is 64 bits wide, so 2400 MHz comes to 2,400,000,000 Hz without overflowing a 32-bit
    // int.
    info.CPUFreqHz = service<DeviceService>().processorMegahertz() * kKilo * kKilo;
    return true;
}

struct Probe {
    Probe() {
        Utils::SequencedTrials(info, {countFromSystemFiles, countFromDevice});
        // Must come after the count, because frequencyFromSystemFiles loops up to info.CPUCount.
        Utils::SequencedTrials(info, {frequencyFromSystemFiles, frequencyFromDevice});
    }

    InfoData info;
};

}  // namespace

const InfoData& CPUInfo::Info() { return runState<Probe>().info; }

}  // namespace corvane
