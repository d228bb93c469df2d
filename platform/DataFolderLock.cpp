/*
 * Opens the folder itself and puts an exclusive flock on that descriptor, which the returned
 * object owns until its destructor closes it. Null comes back only when the lock is held
 * elsewhere. A folder that cannot be opened or locked for another reason gives an object holding
 * -1, so a non-null result does not prove that the lock is held.
 */
#include "platform/DataFolderLock.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vz {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::string& folder, std::string& error) {
    // Close-on-exec: a program the game starts must not keep the folder locked after it.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("DataFolder: cannot lock the data folder {} ({}); a second game on it would not be noticed", folder,
                     std::strerror(errno));
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    }
    int rc;
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting; a call
    // interrupted by a signal is repeated.
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (rc == 0) return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
    // Kept before close, which may change errno.
    const int reason = errno;
    close(fd);
    if (reason == EWOULDBLOCK) {
        error = "the data folder " + folder + " is in use by another running game (one data folder serves one game at a time)";
        return nullptr;
    }
    Log::Warning("DataFolder: cannot lock the data folder {} ({}); a second game on it would not be noticed", folder,
                 std::strerror(reason));
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) close(_fd);   // closing the last descriptor lets go of the lock
}

} // namespace vz
