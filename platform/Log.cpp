#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace vz {
namespace {

struct SinkEntry {
    int id;
    LogSink sink;
    bool active = true;   // cleared by RemoveSink so a pending dispatch skips it
};

// Sinks are called with the lock held so that once RemoveSink returns on one thread, the
// sink is not running on another (a LogCapture may then be destroyed safely). The lock is
// recursive so a sink may add or remove sinks; a message logged from inside a sink goes to
// the console only, which keeps a sink from feeding itself.
struct LogState {
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<SinkEntry>> sinks;
    int nextId = 1;
    std::atomic<int> level{static_cast<int>(LogLevel::Info)};
    std::atomic<bool> console{true};
    std::shared_ptr<spdlog::logger> consoleLogger;

    LogState() {
        consoleLogger = std::make_shared<spdlog::logger>(
            "vezer", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        consoleLogger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        consoleLogger->set_level(spdlog::level::trace);
        consoleLogger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

thread_local bool t_inDispatch = false;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (static_cast<int>(level) < s.level.load(std::memory_order_relaxed)) return;

    // Finished text: handed to spdlog as a plain message, never as a format string.
    if (s.console.load(std::memory_order_relaxed))
        s.consoleLogger->log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));

    std::lock_guard lock(s.mutex);
    if (t_inDispatch || s.sinks.empty()) return;
    struct DispatchScope {
        DispatchScope() { t_inDispatch = true; }
        ~DispatchScope() { t_inDispatch = false; }
    } scope;
    const auto snapshot = s.sinks;   // a sink may add or remove sinks while it runs
    for (const auto& entry : snapshot)
        if (entry->active) entry->sink(level, text);
}

int Log::AddSink(LogSink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.push_back(std::make_shared<SinkEntry>(SinkEntry{id, std::move(sink)}));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (auto it = s.sinks.begin(); it != s.sinks.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->active = false;
            s.sinks.erase(it);
            return;
        }
    }
}

void Log::SetConsole(bool enabled) { State().console.store(enabled, std::memory_order_relaxed); }

void Log::SetLevel(LogLevel minimum) {
    State().level.store(static_cast<int>(minimum), std::memory_order_relaxed);
}

LogLevel Log::Level() { return static_cast<LogLevel>(State().level.load(std::memory_order_relaxed)); }

LogCapture::LogCapture() {
    _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const Line& line : _lines)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountAtLeast(LogLevel level) const {
    int n = 0;
    for (const Line& line : _lines)
        if (line.level >= level) ++n;
    return n;
}

} // namespace vz
