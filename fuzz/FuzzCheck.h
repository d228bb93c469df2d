#pragma once
// What the fuzz targets share. A broken contract aborts with the condition and a note, so
// libFuzzer keeps the input that broke it; the game's own log stays off the console.
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#define VZ_FUZZ_REQUIRE(condition, note)                                                                     \
    do {                                                                                                     \
        if (!(condition)) ::vz::fuzz::Broken(#condition, std::string(note), __FILE__, __LINE__);            \
    } while (0)

namespace vz::fuzz {

[[noreturn]] inline void Broken(const char* condition, const std::string& note, const char* file, int line) {
    std::fprintf(stderr, "\ncontract broken at %s:%d: %s\n  %s\n", file, line, condition, note.c_str());
    std::abort();
}

// Once per process, from LLVMFuzzerInitialize: the log's sinks still see every line. With
// VZ_FUZZ_LOG set the game logs to the console as usual (for looking at one input).
inline void QuietConsole() {
    if (!std::getenv("VZ_FUZZ_LOG")) Log::SetConsole(false);
}

} // namespace vz::fuzz
