#pragma once
// Where a run writes what it tells: the transcript (a file or the standard output) and the
// JSON summary. Every write is checked, and so are the last flush and the close, so that a
// full disk is told and the run ends with a failure instead of leaving a file cut short
// behind exit code 0.
#include <cstdio>
#include <string>
#include <string_view>

namespace vz {

class RunOutput {
public:
    RunOutput() = default;
    ~RunOutput();
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;

    // `path` "-" is the standard output. False with `error` set when the file cannot be made.
    bool Open(const std::string& path, std::string_view what, std::string& error);
    bool IsOpen() const { return _file != nullptr; }
    // Appends the line and a line feed. The first failure is told on the standard error at
    // once (the run goes on; nothing more is written); Close reports it.
    void WriteLine(std::string_view line);
    // Flushes and closes; false with `error` set when anything was lost.
    bool Close(std::string& error);

private:
    void Fail(int error);

    std::FILE* _file = nullptr;
    bool _standardOutput = false;
    std::string _path;
    std::string _what;   // "the transcript"
    int _error = 0;      // errno of the first failed write
};

// Writes `content` to `path` whole or not at all (a temporary file beside it, renamed into
// place): a full disk leaves the file that was there before. False with `error` set.
bool WriteOutputFile(const std::string& path, std::string_view content, std::string_view what, std::string& error);

// Writes `text` to the standard output and flushes; false with `error` set when it was not
// all written (a full disk behind a redirection).
bool WriteStandardOutput(std::string_view text, std::string& error);

} // namespace vz
