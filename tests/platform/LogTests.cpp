// Logging: the game's fixed message texts reach every sink exactly as written.
#include <gtest/gtest.h>

#include "platform/Log.h"

#include <atomic>
#include <optional>
#include <thread>

namespace vz {
namespace {

// Exercises the static Log interface by logging and then reading back what a LogCapture held, or
// what stderr received. A LogCapture hears lines only while it is in scope, so each test creates
// it before the first line it wants to count. Level and console switch belong to the process, not
// to a test, so a test that lowers or raises the level has to put it back.
TEST(Log, TextPassesThroughVerbatim) {
    LogCapture log;
    Log::Write(LogLevel::Info, "Ad not available {} 100% {:x}");
    // Placeholders are filled once: braces inside an argument are not formatted again.
    Log::Warning("{}", "{braces} stay");
    Log::Error("Missing template {} at {}", "TrapSpear", 3);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "Ad not available {} 100% {:x}");
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[1].text, "{braces} stay");
    EXPECT_EQ(log.Lines()[2].text, "Missing template TrapSpear at 3");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 2);
}

TEST(Log, LevelFiltersSinksAndConsole) {
    LogCapture log;
    Log::SetLevel(LogLevel::Warning);
    Log::Debug("debug");
    Log::Info("info");
    Log::Warning("warning");
    Log::SetLevel(LogLevel::Debug);
    Log::Debug("debug shown");
    // Later tests share this level, so it goes back to Info.
    Log::SetLevel(LogLevel::Info);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("warning"));
    EXPECT_TRUE(log.Contains("debug shown"));
    EXPECT_STREQ(LogLevelName(LogLevel::Warning), "warning");
}

TEST(Log, ConsoleIsSwitchable) {
    Log::SetConsole(true);
    testing::internal::CaptureStderr();
    Log::Warning("to the console {}", 1);
    Log::SetConsole(false);
    Log::Warning("not to the console");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("to the console 1"), std::string::npos);
    EXPECT_NE(err.find("warning"), std::string::npos);
    EXPECT_EQ(err.find("not to the console"), std::string::npos);
}

TEST(Log, RemovedSinksHearNothingAndSinksMayChangeTheList) {
    LogCapture outer;
    int calls = 0;
    int self = -1;
    // The lambda captures self by reference, because the id exists only once AddSink has returned.
    self = Log::AddSink([&](LogLevel, std::string_view) {
        ++calls;
        Log::RemoveSink(self);                 // removes itself while being called
        Log::Error("logged from inside a sink");   // console only: no loop
    });
    Log::Info("first");
    Log::Info("second");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outer.Count("first"), 1);
    // A line logged by a sink reaches no sink at all, not even this other one.
    EXPECT_EQ(outer.Count("inside a sink"), 0);

    std::optional<LogCapture> inner(std::in_place);
    inner.reset();
    Log::Info("after the inner capture is gone");   // must not reach it
    EXPECT_EQ(outer.Lines().size(), 3u);
}

// The ad SDK's readiness worker logs while the main thread adds and removes sinks.
TEST(Log, WorkerThreadLogsWhileSinksComeAndGo) {
    LogCapture all;
    std::atomic<bool> done{false};
    constexpr int kLines = 3000;
    std::thread worker([&] {
        for (int i = 0; i < kLines; ++i) Log::Info("SDK not ready {}", i);
        // Set after the last line, so sinks keep changing for as long as the worker logs.
        done = true;
    });
    while (!done) {
        LogCapture brief;
        Log::Info("main");
    }
    // A joinable std::thread must be joined before its destructor, which would otherwise terminate
    // the process.
    worker.join();
    EXPECT_EQ(all.Count("SDK not ready"), kLines);
}

} // namespace
} // namespace vz
