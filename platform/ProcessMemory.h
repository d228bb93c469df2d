#pragma once
// The process's memory as the kernel counts it (/proc/self/status): its peak resident set
// (VmHWM) and its resident set now (VmRSS), in kB. Long runs print it at their start and end
// ("memory start: VmHWM 41236 kB, VmRSS 40112 kB"), which tools/soak.py reads.
#include <optional>
#include <string>
#include <string_view>

namespace vz {

struct ProcessMemory {
    long long peakKb = 0;       // VmHWM
    long long residentKb = 0;   // VmRSS

    // This process now; nothing where the system has no /proc/self/status.
    static std::optional<ProcessMemory> Read();
    // The two fields of a status text; nothing when either is missing or not a number.
    static std::optional<ProcessMemory> Parse(std::string_view status);
    // "VmHWM N kB, VmRSS N kB".
    std::string Describe() const;
};

} // namespace vz
