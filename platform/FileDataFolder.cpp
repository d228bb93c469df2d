#include "platform/DataFolder.h"

#include "platform/DataFolderBase.h"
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

class FileDataFolder final : public DataFolderBase {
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

    std::optional<std::string> ReadText(std::string_view name) const override {
        if (!AcceptFileName(name, "read")) return std::nullopt;
        const int fd = open(FileAt(name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT) Log::Error("DataFolder: could not read {}: {}", name, Reason(errno));
            return std::nullopt;
        }
        std::string content;
        int error = 0;
        char buffer[16384];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) content.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0) break;
            else if (errno != EINTR) { error = errno; break; }
        }
        close(fd);
        if (error != 0) {
            Log::Error("DataFolder: could not read {}: {}", name, Reason(error));
            return std::nullopt;
        }
        return content;
    }

    // The new content goes to a temporary file in the same folder, reaches the disk, and
    // then replaces the old file in one rename: after a crash the file holds either the old
    // or the new content, never a torn mix.
    bool WriteText(std::string_view name, std::string_view content) override {
        if (!AcceptFileName(name, "write")) return false;
        const std::string target = FileAt(name);
        const std::string temp = target + std::string(kTempMarker) + std::to_string(getpid());

        const int error = WriteDurably(temp, content);
        if (error == 0 && rename(temp.c_str(), target.c_str()) == 0) {
            SyncFolder(name);
            return true;
        }
        const int reason = error != 0 ? error : errno;
        unlink(temp.c_str());
        Log::Error("DataFolder: could not write {}: {}", name, Reason(reason));
        return false;
    }

    bool Delete(std::string_view name) override {
        if (!AcceptFileName(name, "delete")) return false;
        if (unlink(FileAt(name).c_str()) != 0) {
            if (errno == ENOENT) return true;
            Log::Error("DataFolder: could not delete {}: {}", name, Reason(errno));
            return false;
        }
        SyncFolder(name);
        return true;
    }

    bool Rename(std::string_view from, std::string_view to) override {
        if (!AcceptFileName(from, "rename") || !AcceptFileName(to, "rename to")) return false;
        if (rename(FileAt(from).c_str(), FileAt(to).c_str()) != 0) {
            Log::Error("DataFolder: could not rename {} to {}: {}", from, to, Reason(errno));
            return false;
        }
        SyncFolder(to);
        return true;
    }

private:
    std::string FileAt(std::string_view name) const { return _path + "/" + std::string(name); }

    // Returns 0 or the errno of the first failing step.
    static int WriteDurably(const std::string& file, std::string_view content) {
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return errno;
        int error = 0;
        while (!content.empty()) {
            const ssize_t n = write(fd, content.data(), content.size());
            if (n >= 0) content.remove_prefix(static_cast<std::size_t>(n));
            else if (errno != EINTR) { error = errno; break; }
        }
        if (error == 0 && fsync(fd) != 0) error = errno;
        if (close(fd) != 0 && error == 0) error = errno;
        return error;
    }

    // Makes the rename itself durable. The file is already replaced when this fails, so the
    // call still succeeds; the warning tells that a power cut might bring the old one back.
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
