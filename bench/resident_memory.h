#pragma once

// The resident memory of this process as Linux tells it, for benchmarks that
// report a peak: what earlier work freed is handed back and the peak reset
// (/proc/self/clear_refs) before a run, the peak read after it.

#include <cstdint>
#include <fstream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace halvex::bench {

// A line of /proc/self/status in KiB; 0 where there is none.
inline std::int64_t statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stoll(line.substr(field.size() + 1));
        }
    }
    return 0;
}

// The resident size now, in KiB, with the peak set to it.
inline std::int64_t startPeakMeasurement() {
#ifdef __GLIBC__
    // What earlier work freed goes back to the system, so that the run's own
    // memory shows as growth rather than being reused.
    malloc_trim(0);
#endif
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusKiB("VmRSS");
}

// The peak's growth since `start`, in MiB.
inline double peakGrowthMiB(std::int64_t start) {
    return static_cast<double>(statusKiB("VmHWM") - start) / 1024.0;
}

} // namespace halvex::bench
