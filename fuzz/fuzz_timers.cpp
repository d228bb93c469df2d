// timers.txt (TimerManager::Deserialize) and the dates in it (vz::ParseIso8601); the input
// is read both as a whole file and as one date. Contract: every timer read has an end time
// that was a valid date and a tag no other timer has; Serialize → Deserialize gives the
// same timers and the same text again; a date read is formatted back to the same instant
// and offset.
#include "fuzz/FuzzCheck.h"
#include "game/core/TimerManager.h"
#include "platform/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {

void CheckDate(std::string_view text) {
    const auto date = vz::ParseIso8601(text);
    if (!date) return;
    VZ_FUZZ_REQUIRE(date->offsetMinutes >= -(14 * 60 + 59) && date->offsetMinutes <= 14 * 60 + 59, std::string(text));
    const std::string formatted = vz::FormatIso8601(*date);
    const auto again = vz::ParseIso8601(formatted);
    VZ_FUZZ_REQUIRE(again && *again == *date, std::string(text) + " → " + formatted);
    VZ_FUZZ_REQUIRE(vz::FormatIso8601(*again) == formatted, formatted);
}

using Timers = std::vector<std::shared_ptr<Timer>>;

void CheckSame(const Timers& a, const Timers& b, const std::string& text) {
    VZ_FUZZ_REQUIRE(a.size() == b.size(), text);
    for (std::size_t i = 0; i < a.size(); ++i) {
        VZ_FUZZ_REQUIRE(a[i]->TimerTag() == b[i]->TimerTag(), text);
        VZ_FUZZ_REQUIRE(a[i]->EndTime() == b[i]->EndTime(), text);
        VZ_FUZZ_REQUIRE(a[i]->RemainingTimeText() == b[i]->RemainingTimeText(), text);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckDate(text);

    const auto timers = TimerManager::Deserialize(text);
    if (!timers) return 0;
    std::set<std::string> tags;
    for (const auto& t : *timers) {
        VZ_FUZZ_REQUIRE(t != nullptr, "no empty entries");
        VZ_FUZZ_REQUIRE(tags.insert(t->TimerTag()).second, "tag " + t->TimerTag() + " is unique");
        // The end time came from a date: it formats to a date that reads back the same.
        const auto end = vz::ParseIso8601(vz::FormatIso8601(t->EndTime()));
        VZ_FUZZ_REQUIRE(end && *end == t->EndTime(), "end time of " + t->TimerTag());
    }
    const std::string saved = TimerManager::Serialize(*timers);
    const auto reread = TimerManager::Deserialize(saved);
    VZ_FUZZ_REQUIRE(reread.has_value(), "the saved list reads back: " + saved);
    CheckSame(*timers, *reread, saved);
    VZ_FUZZ_REQUIRE(TimerManager::Serialize(*reread) == saved, "saving again writes the same text");
    return 0;
}
