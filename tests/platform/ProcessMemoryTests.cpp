// The memory report long runs print and tools/soak.py reads back.
#include "platform/ProcessMemory.h"

#include <gtest/gtest.h>

#include <vector>

namespace vz {
namespace {

TEST(ProcessMemory, ReadsPeakAndResidentFromAStatusTextAndRefusesAnythingElse) {
    const std::string status = "Name:\tvezer\nVmPeak:\t  300000 kB\nVmHWM:\t   41236 kB\nVmRSS:\t   40112 kB\nThreads:\t3\n";
    const auto memory = ProcessMemory::Parse(status);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->peakKb, 41236);
    EXPECT_EQ(memory->residentKb, 40112);
    // The text tools/soak.py reads: r"memory (start|end): VmHWM (\d+) kB, VmRSS (\d+) kB".
    EXPECT_EQ(memory->Describe(), "VmHWM 41236 kB, VmRSS 40112 kB");

    const std::vector<std::string> refused = {
        "",
        "VmHWM:\t 1 kB\n",                          // no VmRSS
        "VmHWM:\t x kB\nVmRSS:\t 1 kB\n",           // not a number
        "VmHWM:\t 1 MB\nVmRSS:\t 1 kB\n",           // another unit
        "XVmHWM:\t 1 kB\nVmRSS:\t 1 kB\n",          // another field that ends the same
        "VmHWM:\t -1 kB\nVmRSS:\t 1 kB\n",
    };
    for (const auto& text : refused) EXPECT_FALSE(ProcessMemory::Parse(text)) << text;
}

TEST(ProcessMemory, ThisProcessHasAPeakAtLeastItsResidentSet) {
    const auto memory = ProcessMemory::Read();
    ASSERT_TRUE(memory);
    EXPECT_GT(memory->residentKb, 0);
    EXPECT_GE(memory->peakKb, memory->residentKb);
}

} // namespace
} // namespace vz
