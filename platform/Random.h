#pragma once
// The game's one seedable random generator. Integers are drawn in [a, b) with b excluded,
// floats in [a, b] with both ends included. Designer data may give an empty or inverted
// range: an integer range with b <= a answers a, a float range with b < a draws from
// [b, a]; each such call site warns once.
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

class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t NextBits();     // 64 random bits
    static double Value01();             // [0, 1)

    static int Range(int a, int b, CallSite where = CallSite::current());
    static float Range(float a, float b, CallSite where = CallSite::current());
    static float Value();                // [0, 1]
};

} // namespace vz
