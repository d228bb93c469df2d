// The vezer executable when something is wrong: a time that is no time, a seed that does not
// fit, a start refused before it touches the data folder, a second game on one folder, a
// script far too long, output the disk will not take, progress the store cannot save.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Vezer() { return std::string(VZ_TEST_BIN_DIR) + "/vezer"; }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Ran {
    int code = -1;   // the exit code; -1 when a signal ended it
    std::string out, err;
};

struct How {
    std::optional<rlim_t> fileSize;   // no file may grow past this (a full disk, without a mount)
    std::string stdoutTo;             // a path for the standard output instead of a pipe
};

How Plainly() { return How{}; }
How OnAFullDisk() {
    How how;
    how.fileSize = 0;
    return how;
}
How StandardOutputTo(std::string path) {
    How how;
    how.stdoutTo = std::move(path);
    return how;
}

// Starts vezer with `args`; its standard output and error come back through the pipes.
pid_t Spawn(const std::vector<std::string>& args, const How& how, int out[2], int err[2]) {
    if (pipe(out) != 0 || pipe(err) != 0) return -1;
    const pid_t pid = fork();
    if (pid != 0) {
        close(out[1]);
        close(err[1]);
        return pid;
    }
    if (how.stdoutTo.empty()) dup2(out[1], STDOUT_FILENO);
    else dup2(open(how.stdoutTo.c_str(), O_WRONLY), STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    if (how.fileSize) {
        signal(SIGXFSZ, SIG_IGN);   // kept through exec: a write past the limit fails, as on a full disk
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *how.fileSize;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<std::string> all{Vezer()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

Ran Finish(pid_t pid, int out, int err) {
    Ran r;
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* into[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) into[i]->append(buffer, static_cast<std::size_t>(n));
            else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

Ran RunVezer(const std::vector<std::string>& args, const How& how = Plainly()) {
    int out[2], err[2];
    const pid_t pid = Spawn(args, how, out, err);
    return Finish(pid, out[0], err[0]);
}

class RunnerTrouble : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vezer-trouble-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string At(const std::string& name) const { return (dir / name).string(); }
    // A data folder a first run has played in: its store and files are there.
    std::string PlayedFolder(const std::string& name) {
        const Ran first = RunVezer({"--headless", "--quiet", "--autoplay", "--rooms", "1", "--data-dir", At(name)});
        EXPECT_EQ(first.code, 0) << first.err;
        return At(name);
    }
    fs::path dir;
};

TEST_F(RunnerTrouble, TimesSeedsAndCountsMustBeWhatTheySayAndARefusalTouchesNothing) {
    std::ofstream(dir / "nan.txt") << "nan tap 10 10\n";
    std::ofstream(dir / "inf.txt") << "0 tap 10 10\ninf quit\n";
    struct Case {
        std::vector<std::string> args;
        std::string said;   // on the standard error
    };
    const std::string shot = At("shot.png");
    const Case cases[] = {
        {{"--headless", "--until", "nan"}, "--until: \"nan\" is not a number of seconds"},
        {{"--headless", "--until", "inf"}, "--until: \"inf\" is not a number of seconds"},
        {{"--headless", "--until", "-inf"}, "--until: \"-inf\" is not a number of seconds"},
        {{"--headless", "--until", "1e999"}, "--until: \"1e999\" is not a number of seconds"},
        {{"--headless", "--until", "-1"}, "--until: must be 0 or more"},
        {{"--screenshot", shot, "--at", "nan"}, "--at: \"nan\" is not a number of seconds"},
        {{"--screenshot", shot, "--at", "inf"}, "--at: \"inf\" is not a number of seconds"},
        {{"--screenshot", shot, "--at", "-0.5"}, "--at: must be 0 or more"},
        {{"--headless", "--script", At("nan.txt")}, "nan.txt:1: \"nan\" is not a time in seconds"},
        {{"--headless", "--script", At("inf.txt")}, "inf.txt:2: \"inf\" is not a time in seconds"},
        {{"--headless", "--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
        {{"--headless", "--seed", "18446744073709551616"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
        {{"--headless", "--seed", "0x10"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
        {{"--headless", "--autoplay", "--rooms", "0"}, "--rooms: must be at least 1"},
        {{"--headless", "--autoplay", "--rooms", "-3"}, "--rooms: must be at least 1"},
        {{"--headless", "--autoplay", "--autoplay-skill", "expert"}, "--autoplay-skill: must be perfect or human"},
        {{"--headless", "--autoplay", "--autoplay-skill", "Human"}, "--autoplay-skill: must be perfect or human"},
        {{"--headless", "--autoplay", "--autoplay-skill", ""}, "--autoplay-skill: must be perfect or human"},
        {{"--headless", "--autoplay-skill", "human"}, "--autoplay-skill requires --autoplay"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--quiet", "--data-dir", At("data")});
        SCOPED_TRACE(c.said);
        const Ran r = RunVezer(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("not in range"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "data")) << "a refused run made the data folder";
    EXPECT_FALSE(fs::exists(shot));
    // The largest seed is a seed.
    EXPECT_EQ(RunVezer({"--headless", "--quiet", "--seed", "18446744073709551615", "--until", "0.1", "--data-dir", At("data")}).code, 0);
}

TEST_F(RunnerTrouble, AStartRefusedForItsContentLeavesTheDataFolderAsItWas) {
    const Ran missing = RunVezer({"--headless", "--until", "1", "--content", At("nowhere"), "--data-dir", At("fresh")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("no content folder at " + At("nowhere")), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(dir / "fresh")) << "the refused start made the data folder";

    // A content folder that lists no scenes, on a folder a game has played in: not a byte of
    // the store changes, and no file is added (the store is not even opened).
    const std::string played = PlayedFolder("played");
    fs::create_directories(dir / "empty-content");
    std::ofstream(dir / "empty-content" / "build.json") << R"({"scenes": []})";
    std::map<std::string, std::string> before;
    for (const auto& e : fs::directory_iterator(played)) before[e.path().filename().string()] = ReadAll(e.path());
    const Ran empty = RunVezer({"--headless", "--until", "1", "--content", At("empty-content"), "--data-dir", played});
    EXPECT_EQ(empty.code, 1);
    EXPECT_NE(empty.err.find("lists no scenes in build.json"), std::string::npos) << empty.err;
    std::map<std::string, std::string> after;
    for (const auto& e : fs::directory_iterator(played)) after[e.path().filename().string()] = ReadAll(e.path());
    EXPECT_TRUE(after == before) << "the refused start changed the data folder";

    std::ofstream(dir / "a-file") << "not a folder";
    const Ran file = RunVezer({"--headless", "--until", "1", "--data-dir", At("a-file")});
    EXPECT_EQ(file.code, 1);
    EXPECT_NE(file.err.find("the data folder " + At("a-file") + " is a file, not a folder"), std::string::npos) << file.err;
    EXPECT_EQ(ReadAll(dir / "a-file"), "not a folder");
}

// Two games on one folder would each pay their own coins over the other's: the second is
// refused while the first runs, and a first game killed frees the folder at once.
TEST_F(RunnerTrouble, ASecondGameOnOneDataFolderIsRefusedUntilTheFirstEnds) {
    const std::string data = PlayedFolder("data");
    // A first game that runs until it is killed: a long simulated run. Its store is open (the
    // folder locked before it) once the WAL file is there.
    int out[2], err[2];
    const pid_t first = Spawn({"--headless", "--quiet", "--until", "1000000", "--data-dir", data}, Plainly(), out, err);
    ASSERT_GT(first, 0);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!fs::exists(fs::path(data) / "prefs.sqlite3-wal") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    ASSERT_TRUE(fs::exists(fs::path(data) / "prefs.sqlite3-wal")) << "the first game did not start";

    const Ran second = RunVezer({"--headless", "--autoplay", "--rooms", "3", "--data-dir", data});
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.err.find("the data folder " + data + " is in use by another running game"), std::string::npos) << second.err;
    EXPECT_EQ(second.out.find("rooms won"), std::string::npos) << "the refused game played";

    kill(first, SIGKILL);
    Finish(first, out[0], err[0]);
    const Ran third = RunVezer({"--headless", "--quiet", "--autoplay", "--rooms", "1", "--data-dir", data});
    EXPECT_EQ(third.code, 0) << third.err;
    EXPECT_NE(third.out.find("autoplay: 1 room won"), std::string::npos) << third.out;
}

TEST_F(RunnerTrouble, AScriptFarTooLongIsRefusedAndAScriptsControlBytesAreShownEscaped) {
    {
        std::ofstream big(dir / "big.txt", std::ios::binary);
        const std::string line = "# " + std::string(1021, 'x') + "\n";   // 1 KB a line
        for (int i = 0; i < 5 * 1024; ++i) big << line;                    // 5 MB
    }
    const Ran big = RunVezer({"--headless", "--script", At("big.txt"), "--data-dir", At("data")});
    EXPECT_EQ(big.code, 2);
    EXPECT_NE(big.err.find("the script " + At("big.txt") + " is larger than 4 MB"), std::string::npos) << big.err;
    EXPECT_FALSE(fs::exists(dir / "data"));

    std::ofstream(dir / "nul.txt", std::ios::binary) << std::string("0 ju\0mp 1 1\n", 12) << "1 tap \x1b[31m 1\n";
    const Ran nul = RunVezer({"--headless", "--script", At("nul.txt"), "--data-dir", At("data")});
    EXPECT_EQ(nul.code, 2);
    EXPECT_NE(nul.err.find("nul.txt:1: unknown command \"ju\\x00mp\""), std::string::npos) << nul.err;
    EXPECT_EQ(nul.err.find('\0'), std::string::npos) << "a NUL byte reached the terminal";

    std::ofstream(dir / "esc.txt", std::ios::binary) << "1 key \x1b[31m\n";
    const Ran esc = RunVezer({"--headless", "--script", At("esc.txt"), "--data-dir", At("data")});
    EXPECT_EQ(esc.code, 2);
    EXPECT_NE(esc.err.find("unknown key \"\\x1b[31m\""), std::string::npos) << esc.err;
    EXPECT_EQ(esc.err.find('\x1b'), std::string::npos) << "an escape reached the terminal";
}

// A transcript or a summary the disk will not take whole is a failed run (exit code 1), told
// on the standard error; a summary file that was there before stays whole.
TEST_F(RunnerTrouble, OutputTheDiskWillNotTakeIsAFailure) {
    const std::string data = PlayedFolder("data");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        How how;
        std::string said;
    };
    const Case cases[] = {
        {"a transcript to a full device", {"--headless", "--until", "0.5", "--transcript", "/dev/full"}, Plainly(),
         "the transcript to /dev/full cannot be written: the disk is full (No space left on device)"},
        {"a transcript to a file that may not grow", {"--headless", "--until", "0.5", "--transcript", At("t.jsonl")}, OnAFullDisk(),
         "the transcript to " + At("t.jsonl") + " cannot be written: the disk is full (File too large)"},
        {"a transcript on a full standard output", {"--headless", "--until", "0.5", "--transcript", "-"}, StandardOutputTo("/dev/full"),
         "the transcript to the standard output cannot be written: the disk is full"},
        {"the readable summary on a full standard output", {"--headless", "--until", "0.5", "--summary"}, StandardOutputTo("/dev/full"), "the summary could not be written to the standard output: the disk is full"},
        {"the autoplay summary on a full standard output", {"--headless", "--autoplay", "--until", "0.5"}, StandardOutputTo("/dev/full"), "the summary could not be written to the standard output: the disk is full"},
        // A short autoplay on a folder played before writes nothing to it: only the summary
        // meets the full disk.
        {"the JSON summary", {"--headless", "--autoplay", "--until", "0.05", "--summary-json", At("summary.json")}, OnAFullDisk(),
         "cannot write the summary to " + At("summary.json") + ": the disk is full (File too large)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / "summary.json") << "{\"rooms_won\": 7}\n";
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--quiet", "--data-dir", data});
        const Ran r = RunVezer(args, c.how);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("vezer: " + c.said), std::string::npos) << r.err;
        EXPECT_EQ(ReadAll(dir / "summary.json"), "{\"rooms_won\": 7}\n") << "the summary there before was not kept whole";
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "left " << e.path();
    }
    // The same run with room on the disk writes the summary whole.
    const Ran fine = RunVezer({"--headless", "--quiet", "--autoplay", "--until", "0.05", "--summary-json", At("summary.json"), "--data-dir", data});
    EXPECT_EQ(fine.code, 3);   // the bot had no time to win a room
    EXPECT_NE(ReadAll(dir / "summary.json").find("\"rooms_won\": 0"), std::string::npos);
}

// A room won on the screen while the store cannot save is no room won for the player: the
// summary says so and the run fails; the next start plays that room again.
TEST_F(RunnerTrouble, TheAutoplaySummaryCountsOnlyRoomsWhoseProgressWasSaved) {
    const std::string data = PlayedFolder("data");   // room 0 won and saved
    const Ran full = RunVezer({"--headless", "--quiet", "--autoplay", "--rooms", "1", "--data-dir", data}, OnAFullDisk());
    EXPECT_EQ(full.code, 1) << full.err;
    EXPECT_NE(full.out.find("autoplay: 0 rooms won"), std::string::npos) << full.out;
    EXPECT_NE(full.out.find("     1  jungle   no      unsaved"), std::string::npos) << full.out;
    EXPECT_NE(full.out.find("  warning: the progress could not be saved (1 room won on the screen but not in the store"),
              std::string::npos)
        << full.out;

    const Ran next = RunVezer({"--headless", "--quiet", "--autoplay", "--rooms", "1", "--data-dir", data, "--summary-json", At("s.json")});
    EXPECT_EQ(next.code, 0) << next.err;
    EXPECT_NE(next.out.find("autoplay: 1 room won"), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("     1  jungle   no      won"), std::string::npos) << "the next start plays the unsaved room again\n"
                                                                             << next.out;
    const std::string json = ReadAll(dir / "s.json");
    EXPECT_NE(json.find("\"saved\": true"), std::string::npos) << json;
    EXPECT_NE(json.find("\"unsaved_changes\": 0"), std::string::npos) << json;

    // Any run whose progress did not reach the store fails, not the autoplay alone.
    std::ofstream(dir / "pay.txt") << "0 pref CoinsCollected int 5000\n0.1 quit\n";
    const Ran scripted = RunVezer({"--headless", "--quiet", "--script", At("pay.txt"), "--data-dir", data}, OnAFullDisk());
    EXPECT_EQ(scripted.code, 1);
    EXPECT_NE(scripted.err.find(" of the progress could not be saved (the log tells why)"), std::string::npos) << scripted.err;
}

} // namespace
