#pragma once
// What the data-folder implementations share (internal to the platform layer).
#include "platform/DataFolder.h"

#include <cstdint>

namespace vz {

// True for a plain file name; otherwise logs that `action` on `name` was refused.
bool AcceptFileName(std::string_view name, std::string_view action);

// The answer for a file of `size` bytes, more than kMaxDataFileBytes: logged as damaged.
TextFile TooLargeFile(std::string_view name, std::uintmax_t size);

} // namespace vz
