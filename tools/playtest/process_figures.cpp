/*
 * Reads this process's memory and age from Linux's /proc.
 */
#include "playtest/process_figures.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace thicket {
namespace {

// The first line that starts with the label gives the figure: stol skips the padding and stops
// before the unit, so "VmRSS:   5120 kB" gives 5120.
long StatusFigure(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) return std::stol(line.substr(label.size()));
    }
    throw std::runtime_error("the system does not tell " + label);
}

}  // namespace

long ResidentKilobytes() {
    return StatusFigure("VmRSS:");
}

long PeakResidentKilobytes() {
    return StatusFigure("VmHWM:");
}

double MillisecondsSinceLaunch() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int count = 0; count < kStartTimeField; ++count) stat >> field;

    timespec now{};
    // The start time counts from boot, time asleep included, and so does this clock. At 100 ticks
    // a second, 12345 ticks are a launch 123.45 s after boot.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double launch = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) - launch) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace thicket
