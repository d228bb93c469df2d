#pragma once
// Where a call was written (file, line, column), taken as a default argument: for warnings
// told once per call site.
#include <cstdint>
#include <version>
#ifdef __cpp_lib_source_location
#include <source_location>
#endif

namespace vz {

#ifdef __cpp_lib_source_location
using CallSite = std::source_location;
#else
// Debian's clang 14 (the fuzz build's compiler) cannot compile libstdc++'s
// std::source_location; its built-ins name the same call site.
class CallSite {
public:
    static constexpr CallSite current(const char* file = __builtin_FILE(), std::uint_least32_t line = __builtin_LINE(),
                                      std::uint_least32_t column = __builtin_COLUMN()) {
        CallSite site;
        site._file = file;
        site._line = line;
        site._column = column;
        return site;
    }
    constexpr const char* file_name() const { return _file; }
    constexpr std::uint_least32_t line() const { return _line; }
    constexpr std::uint_least32_t column() const { return _column; }

private:
    const char* _file = "";
    std::uint_least32_t _line = 0;
    std::uint_least32_t _column = 0;
};
#endif

} // namespace vz
