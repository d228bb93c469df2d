#include "platform/DataFolder.h"

#include "platform/DataFolderBase.h"
#include "platform/FileErrors.h"
#include "platform/Log.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::generic_category().message(error); }

constexpr std::string_view kTempMarker = ".tmp-";

// The writer's process id when `name` is one of our temporary files ("<name>.tmp-<pid>").
std::optional<pid_t> TempFileOwner(std::string_view name) {
    const std::size_t at = name.rfind(kTempMarker);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const std::string_view digits = name.substr(at + kTempMarker.size());
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    pid_t pid = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

class FileDataFolder final : public IDataFolder {
public:
    explicit FileDataFolder(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const override { return _path; }

    // A write cut short by a crash leaves its temporary file; the target is untouched, so
    // the leftover is only clutter once its writer is gone.
    void RemoveLeftoverTempFiles() {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(_path, ec)) {
            const std::string name = entry.path().filename().string();
            const auto owner = TempFileOwner(name);
            if (!owner || *owner == getpid()) continue;
            if (kill(*owner, 0) == 0 || errno != ESRCH) continue;   // its writer may still run
            std::error_code removeError;
            if (fs::remove(entry.path(), removeError))
                Log::Info("DataFolder: removed the leftover temporary file {}", name);
        }
    }

    bool Exists(std::string_view name) const override {
        if (!AcceptFileName(name, "look for")) return false;
        struct stat st{};
        return stat(FileAt(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }

    // Reads at most one byte past the bound, so neither a huge file nor one that never ends
    // (a device, a pipe) can hold the start up or fill the memory.
    TextFile Read(std::string_view name) const override {
        if (!AcceptFileName(name, "read")) return {FileRead::Unreadable, {}};
        // Not blocking: a pipe in the file's place must not stop the game before it opens.
        const int fd = open(FileAt(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT) return {FileRead::Missing, {}};
            return Unreadable(name, errno);
        }
        struct stat st{};
        const int error = fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : !S_ISREG(st.st_mode) ? EINVAL : 0;
        if (error != 0) {
            close(fd);
            return Unreadable(name, error);
        }
        if (static_cast<std::uintmax_t>(st.st_size) > kMaxDataFileBytes) {
            close(fd);
            return TooLargeFile(name, static_cast<std::uintmax_t>(st.st_size));
        }
        TextFile file{FileRead::Read, {}};
        int readError = 0;
        char buffer[16384];
        while (file.text.size() <= kMaxDataFileBytes) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) file.text.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0) break;
            else if (errno != EINTR) { readError = errno; break; }
        }
        close(fd);
        if (readError != 0) return Unreadable(name, readError);
        if (file.text.size() > kMaxDataFileBytes) return TooLargeFile(name, file.text.size());   // it grew while read
        return file;
    }

    // The new content goes to a temporary file in the same folder, reaches the disk, and
    // then replaces the old file in one rename: after a crash the file holds either the old
    // or the new content, never a torn mix.
    bool WriteText(std::string_view name, std::string_view content) override {
        if (!AcceptFileName(name, "write")) return false;
        if (const int error = WriteFileAtomically(FileAt(name), content); error != 0) {
            Log::Error("DataFolder: could not write {}: {}", name, DescribeWriteError(error));
            return false;
        }
        return true;
    }

    bool Delete(std::string_view name) override {
        if (!AcceptFileName(name, "delete")) return false;
        if (unlink(FileAt(name).c_str()) != 0) {
            if (errno == ENOENT) return true;
            Log::Error("DataFolder: could not delete {}: {}", name, DescribeWriteError(errno));
            return false;
        }
        SyncFolder(name);
        return true;
    }

    bool Rename(std::string_view from, std::string_view to) override {
        if (!AcceptFileName(from, "rename") || !AcceptFileName(to, "rename to")) return false;
        if (rename(FileAt(from).c_str(), FileAt(to).c_str()) != 0) {
            const int error = errno;
            Log::Error("DataFolder: could not rename {} to {}: {}", from, to,
                       error == ENOENT ? Reason(error) : DescribeWriteError(error));
            return false;
        }
        SyncFolder(to);
        return true;
    }

private:
    std::string FileAt(std::string_view name) const { return _path + "/" + std::string(name); }

    static TextFile Unreadable(std::string_view name, int error) {
        Log::Error("DataFolder: could not read {}: {}; it is left as it is", name, DescribeReadError(error));
        return {FileRead::Unreadable, {}};
    }

    // Makes a delete or rename durable. The change is made when this fails, so the call
    // still succeeds; the warning tells that a power cut might undo it.
    void SyncFolder(std::string_view name) const {
        const int fd = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool ok = fd >= 0 && fsync(fd) == 0;
        const int error = errno;
        if (fd >= 0) close(fd);
        if (!ok) Log::Warning("DataFolder: could not sync the folder after changing {}: {}", name, Reason(error));
    }

    std::string _path;
};

} // namespace

std::unique_ptr<IDataFolder> OpenDataFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Error("DataFolder: could not create the folder {}: {}", path, ec.message());
    auto folder = std::make_unique<FileDataFolder>(path);
    folder->RemoveLeftoverTempFiles();
    return folder;
}

} // namespace vz
