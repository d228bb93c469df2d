#include "platform/Random.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

namespace vz {
namespace {

// xoshiro256** seeded through splitmix64, with our own integer and float mappings: the
// standard library's distributions differ between implementations, and a seeded run must
// replay the same rooms on every machine.
class Xoshiro256 {
public:
    void Seed(std::uint64_t seed) {
        for (auto& word : _s) word = SplitMix64(seed);
    }
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
        const std::uint64_t t = _s[1] << 17;
        _s[2] ^= _s[0];
        _s[3] ^= _s[1];
        _s[1] ^= _s[2];
        _s[0] ^= _s[3];
        _s[2] ^= t;
        _s[3] = Rotl(_s[3], 45);
        return result;
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t SplitMix64(std::uint64_t& state) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::uint64_t _s[4]{};
};

constexpr std::uint64_t kDefaultSeed = 1;

Xoshiro256& Generator() {
    static Xoshiro256 generator = [] {
        Xoshiro256 g;
        g.Seed(kDefaultSeed);
        return g;
    }();
    return generator;
}

// True the first time a given call site asks.
bool FirstTimeAt(const CallSite& where) {
    static std::mutex mutex;
    static std::set<std::tuple<std::string, std::uint_least32_t, std::uint_least32_t>> warned;
    std::lock_guard lock(mutex);
    return warned.emplace(where.file_name(), where.line(), where.column()).second;
}

} // namespace

void Random::Seed(std::uint64_t seed) { Generator().Seed(seed); }

std::uint64_t Random::NextBits() { return Generator().Next(); }

double Random::Value01() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 are reachable, every step exact.
    constexpr float kSteps = 16777215.0f;
    return static_cast<float>(NextBits() >> 40) / kSteps;
}

int Random::Range(int a, int b, CallSite where) {
    if (b <= a) {
        if (FirstTimeAt(where))
            Log::Warning("Random.Range: empty integer range [{}, {}) at {}:{}; using {}", a, b,
                         where.file_name(), where.line(), a);
        return a;
    }
    // Lemire's multiply-and-reject: unbiased, and almost never draws twice.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    std::uint64_t product = (NextBits() >> 32) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            product = (NextBits() >> 32) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float a, float b, CallSite where) {
    if (std::isnan(a) || std::isnan(b)) {
        const float answer = std::isnan(a) ? (std::isnan(b) ? 0.f : b) : a;
        if (FirstTimeAt(where))
            Log::Warning("Random.Range: float range [{}, {}] is not a number at {}:{}; using {}", a, b,
                         where.file_name(), where.line(), answer);
        return answer;
    }
    if (b < a) {
        if (FirstTimeAt(where))
            Log::Warning("Random.Range: inverted float range [{}, {}] at {}:{}; drawing from [{}, {}]", a,
                         b, where.file_name(), where.line(), b, a);
        std::swap(a, b);
    }
    // In double so that the width of [-max, max] does not overflow; clamped because the
    // sum can round just past b.
    const double value = static_cast<double>(a) + (static_cast<double>(b) - a) * Value();
    if (std::isnan(value)) return a;   // an infinite range
    return std::clamp(static_cast<float>(value), a, b);
}

} // namespace vz
