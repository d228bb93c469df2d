#pragma once
// Levelled logging for the whole game. Messages keep the exact texts the game defines;
// sinks (console, tests, the transcript) receive every line with its level.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

// A sink receives every message at or above the global level. Sinks are called on the
// thread that logs (the main thread, except for the ad SDK's readiness worker).
using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... A> static void Debug(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Debug, f, std::forward<A>(a)...); }
    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Info, f, std::forward<A>(a)...); }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Warning, f, std::forward<A>(a)...); }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Error, f, std::forward<A>(a)...); }

    // Returns an id for RemoveSink.
    static int AddSink(LogSink sink);
    static void RemoveSink(int id);
    static void SetConsole(bool enabled);        // stderr output through spdlog; on by default
    static void SetLevel(LogLevel minimum);      // default Info
    static LogLevel Level();

private:
    template <class... A> static void Emit(LogLevel l, fmt::format_string<A...> f, A&&... a) {
        if (l < Level()) return;
        Write(l, fmt::format(f, std::forward<A>(a)...));
    }
};

// Collects log lines while alive; tests read what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line { LogLevel level; std::string text; };
    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;               // any line containing text
    int Count(std::string_view text) const;                   // lines containing text
    int CountAtLeast(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    int _sink = -1;
    std::vector<Line> _lines;
};

} // namespace vz
