// One data folder serves one running game: the second game on a folder is refused, and the
// first one's end — a kill among the ways — frees the folder at once.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/DataFolderLock.h"

#include <csignal>

#include <sys/stat.h>

namespace vz {
namespace {

using test::Names;
using test::TempFolder;

// A game holding the folder: a child process that takes the lock and waits to be killed.
class Holder {
public:
    explicit Holder(const std::string& folder) {
        int ready[2];
        if (pipe(ready) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(ready[0]);
            std::string error;
            auto lock = DataFolderLock::Take(folder, error);
            const char answer = lock ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1) _exit(1);
            for (;;) pause();
        }
        close(ready[1]);
        char answer = 0;
        _holds = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~Holder() { Kill(); }
    bool Holds() const { return _holds; }
    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    bool _holds = false;
};

TEST(DataFolderLock, ASecondGameIsRefusedAndAKillFreesTheFolder) {
    TempFolder folder;
    Holder first(folder.Path());
    ASSERT_TRUE(first.Holds());

    std::string error;
    EXPECT_EQ(DataFolderLock::Take(folder.Path(), error), nullptr);
    EXPECT_EQ(error, "the data folder " + folder.Path() +
                         " is in use by another running game (one data folder serves one game at a time)");

    first.Kill();   // no clean end: the kernel lets go of the lock with the process
    error.clear();
    auto next = DataFolderLock::Take(folder.Path(), error);
    EXPECT_NE(next, nullptr) << error;
    EXPECT_TRUE(Names(folder.Path()).empty()) << "the lock leaves no file in the folder";

    // Held in this process now: another game (a child) is refused, and once this one lets
    // go the folder is free again.
    Holder refused(folder.Path());
    EXPECT_FALSE(refused.Holds());
    refused.Kill();   // a forked child shares this process's descriptors, the lock's among them
    next.reset();
    Holder after(folder.Path());
    EXPECT_TRUE(after.Holds());
}

// A folder the game may only read is still one game's at a time (the store then plays on from
// what it holds).
TEST(DataFolderLock, AReadOnlyFolderIsLockedAsWell) {
    TempFolder root;
    chmod(root.Path().c_str(), 0755);
    const std::string folder = root.Path() + "/data";
    ASSERT_EQ(mkdir(folder.c_str(), 0555), 0);
    const auto failures = test::FailuresInChild([&](std::vector<std::string>& fail) {
        std::string error;
        if (!test::ObeyFileModes()) fail.emplace_back("cannot give up root's rights");
        else if (!DataFolderLock::Take(folder, error)) fail.push_back("not locked: " + error);
    });
    for (const auto& f : failures) ADD_FAILURE() << f;
}

} // namespace
} // namespace vz
