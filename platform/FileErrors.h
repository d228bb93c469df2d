#pragma once
// A failed file operation told in words a player understands, followed by the system's own
// words: "the disk is full (No space left on device)". The data folder and the preferences
// store use them, so one trouble reads the same wherever it shows.
#include <string>

namespace vz {

// For a file that could not be written (or created, or renamed into place).
std::string DescribeWriteError(int error);
// For a file that could not be read.
std::string DescribeReadError(int error);
// True when `error` means there is no room left for the file (a full disk, a quota, a file
// size limit).
bool IsDiskFull(int error);

} // namespace vz
