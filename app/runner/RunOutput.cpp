/*
 * Sends lines to a C stream, either a file or stdout, and remembers the first error. Open picks
 * the stream, WriteLine appends until something fails, and Close flushes, releases the file and
 * turns the remembered error into a message. The two free functions write a whole text in one go
 * and keep no state.
 */
#include "app/runner/RunOutput.h"

#include "platform/DataFolder.h"
#include "platform/FileErrors.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace vz {

RunOutput::~RunOutput() {
    std::string ignored;
    Close(ignored);
}

bool RunOutput::Open(const std::string& path, std::string_view what, std::string& error) {
    _path = path;
    _what = std::string(what);
    _error = 0;
    if (path == "-") {
        _file = stdout;
        _standardOutput = true;
        return true;
    }
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) {
        error = "cannot write " + _what + " to " + path + ": " + DescribeWriteError(errno);
        return false;
    }
    return true;
}

void RunOutput::Fail(int error) {
    if (_error != 0) return;
    // A failed call may leave errno at 0, which in _error means no failure, so EIO takes its
    // place.
    _error = error != 0 ? error : EIO;
    std::cerr << "vezer: " << _what << " to " << (_standardOutput ? "the standard output" : _path)
              << " cannot be written: " << DescribeWriteError(_error) << "; the run goes on without it\n";
}

void RunOutput::WriteLine(std::string_view line) {
    if (!_file || _error != 0) return;
    // Cleared so that Fail is not handed a value left by an earlier call.
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), _file) != line.size() || std::fputc('\n', _file) == EOF) Fail(errno);
}

bool RunOutput::Close(std::string& error) {
    if (!_file) return _error == 0;
    errno = 0;
    // Buffered bytes may reach the file only now, so a full disk can first show here. A failed
    // flush does not keep fclose from running; stdout is flushed but left open.
    if (std::fflush(_file) != 0) Fail(errno);
    if (!_standardOutput && std::fclose(_file) != 0) Fail(errno);
    _file = nullptr;
    if (_error == 0) return true;
    error = _what + " to " + (_standardOutput ? std::string("the standard output") : _path) + " is not whole: " +
            DescribeWriteError(_error);
    return false;
}

bool WriteOutputFile(const std::string& path, std::string_view content, std::string_view what, std::string& error) {
    if (const int failed = WriteFileAtomically(path, content); failed != 0) {
        error = "cannot write " + std::string(what) + " to " + path + ": " + DescribeWriteError(failed);
        return false;
    }
    return true;
}

bool WriteStandardOutput(std::string_view text, std::string& error) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // On a short write the flush is skipped and this value is reported; after a full write errno
    // comes from fflush.
    const int afterWrite = errno;
    if (written && std::fflush(stdout) == 0) return true;
    error = "the summary could not be written to the standard output: " + DescribeWriteError(written ? errno : afterWrite);
    return false;
}

} // namespace vz
