#pragma once
// Small file-system helpers for the platform tests: a temporary folder, whole-file reads
// and writes that bypass the code under test, and running a step in a child process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "vezer-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!_path.empty()) fs::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Names of the entries directly in a folder.
inline std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Runs `step` in a forked child and returns its wait status. The child never returns into
// the test framework: it ends with the exit code `step` gives, or however `step` ends it.
inline int RunInChild(const std::function<int()>& step) {
    const pid_t pid = fork();
    if (pid == 0) _exit(step());
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Runs `body` in a forked child and returns what it found wrong: `body` adds a line to
// `failures` for each expectation that did not hold (the test framework cannot report from
// the child). A child that dies instead counts as one failure more.
inline std::vector<std::string> FailuresInChild(const std::function<void(std::vector<std::string>& failures)>& body) {
    int channel[2];
    if (pipe(channel) != 0) return {"cannot make a pipe to the child"};
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        std::vector<std::string> failures;
        body(failures);
        std::string report;
        for (const auto& f : failures) report += f + "\n";
        for (std::size_t at = 0; at < report.size();) {
            const ssize_t n = write(channel[1], report.data() + at, report.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<std::string> failures;
    for (std::size_t start = 0, end; (end = report.find('\n', start)) != std::string::npos; start = end + 1)
        failures.push_back(report.substr(start, end - start));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures.push_back("the child did not end normally: status " + std::to_string(status));
    return failures;
}

// In a child process: no file may grow past `bytes` from now on (a full disk, without
// mounting one); a write past it fails with EFBIG instead of ending the process. The hard
// limit stays, so RaiseFileSizeLimit can give the room back.
inline bool LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

inline bool RaiseFileSizeLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = limit.rlim_max;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// In a child process: root reads and writes past every file mode, so it becomes the user
// "nobody" (65534) to meet a read-only file or folder as a player would. True when file
// modes now bind it. The folders it must reach need to be open to others (0755).
inline bool ObeyFileModes() {
    if (geteuid() != 0) return true;
    if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) return false;
    return geteuid() != 0;
}

} // namespace vz::test
