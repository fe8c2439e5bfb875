#pragma once

#include <cstdint>

namespace corvane {

/// The device's processors, probed once a run.
class CPUInfo {
public:
    struct InfoData {
        int CPUCount = 0;
        std::int64_t CPUFreqHz = 0;
    };

    static const InfoData& Info();
    /// Only makes the probe.
    static void PrintCPUInfo() { Info(); }
};

}  // namespace corvane
