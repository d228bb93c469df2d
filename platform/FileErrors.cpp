/*
 * Turns an errno value into a message by testing groups of codes in turn; a code outside the
 * groups gets the system's message alone.
 */
#include "platform/FileErrors.h"

#include <cerrno>
#include <system_error>

namespace vz {
namespace {

std::string WithSystemWords(const char* plain, int error) {
    return std::string(plain) + " (" + std::generic_category().message(error) + ")";
}

} // namespace

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The disk-full group is tested first and the system's words keep its codes apart: EFBIG gives
// "the disk is full (File too large)".
std::string DescribeWriteError(int error) {
    if (IsDiskFull(error)) return WithSystemWords("the disk is full", error);
    if (error == EROFS || error == EACCES || error == EPERM) return WithSystemWords("the data folder is read-only", error);
    if (error == EIO) return WithSystemWords("the disk reported an error", error);
    if (error == EISDIR) return WithSystemWords("a folder stands where the file belongs", error);
    return std::generic_category().message(error);
}

std::string DescribeReadError(int error) {
    if (error == EACCES || error == EPERM) return WithSystemWords("it may not be read", error);
    if (error == EIO) return WithSystemWords("the disk reported an error", error);
    // FileDataFolder::Read picks EISDIR or EINVAL itself from the file's type, so the system's
    // words, such as "Invalid argument", would add nothing here.
    if (error == EISDIR) return "it is a folder, not a file";
    if (error == EINVAL) return "it is not a plain file";
    return std::generic_category().message(error);
}

} // namespace vz
