#pragma once
// A data folder serves one running game. Two games on one folder would each write their own
// wallet and progress over the other's, so the game holds an exclusive lock on its data
// folder for as long as it runs, and a second game on the same folder is refused. The lock
// is the kernel's (flock on the folder itself): it leaves no file behind, works on a
// read-only folder, and goes when the process ends however it ends, so a killed game never
// leaves a stale lock.
#include <memory>
#include <string>

namespace vz {

class DataFolderLock {
public:
    // The lock on the existing folder `folder`; null with `error` set when another running
    // game holds it. Where the file system cannot lock at all, the game runs unlocked (a
    // warning is logged) rather than not at all.
    static std::unique_ptr<DataFolderLock> Take(const std::string& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd = -1;   // -1: the folder could not be locked
};

} // namespace vz
