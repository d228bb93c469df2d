#pragma once
// The game's one seedable random generator. Integers are drawn in [a, b) with b excluded,
// floats in [a, b] with both ends included. Designer data may give an empty or inverted
// range: an integer range with b <= a answers a, a float range with b < a draws from
// [b, a]; each such call site warns once.
#include "platform/CallSite.h"

#include <cstdint>

namespace vz {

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
