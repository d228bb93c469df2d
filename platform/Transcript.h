#pragma once
// The transcript: one JSON object per line telling what happened in a run — scene loads,
// hub events, analytics, log lines, input, ads, audio, UI. Same seed, script and content
// give the same bytes. Recording is off (and free) until a writer is attached.
#include <atomic>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vz {

// One field of a transcript record. Numbers print in the "C" locale, floats in shortest
// round-trip form (a float as the shortest text that reads back as that float, so 0.1f
// prints 0.1); non-finite numbers print null; a `Raw` value is JSON written by the caller
// and copied as it stands.
struct TranscriptValue {
    struct Raw { std::string json; };
    std::variant<std::nullptr_t, bool, long long, float, double, std::string, Raw> value;

    TranscriptValue(std::nullptr_t) : value(nullptr) {}
    TranscriptValue(bool b) : value(b) {}
    TranscriptValue(int i) : value(static_cast<long long>(i)) {}
    TranscriptValue(unsigned i) : value(static_cast<long long>(i)) {}
    TranscriptValue(long i) : value(static_cast<long long>(i)) {}
    TranscriptValue(long long i) : value(i) {}
    TranscriptValue(float f) : value(std::in_place_type<float>, f) {}
    TranscriptValue(double d) : value(d) {}
    TranscriptValue(const char* s) : value(std::string(s)) {}
    TranscriptValue(std::string s) : value(std::move(s)) {}
    TranscriptValue(std::string_view s) : value(std::string(s)) {}
    TranscriptValue(Raw r) : value(std::move(r)) {}
};

struct TranscriptField {
    std::string_view key;
    TranscriptValue value;
};

class Transcript {
public:
    // The line writer receives finished lines without the trailing newline.
    using Writer = std::function<void(std::string_view line)>;
    // Supplies "t" and "frame" for each record (the runtime installs it).
    using Stamp = std::function<void(double& t, long long& frame)>;

    // The writer and the stamp are called with the transcript's lock held (a log line from
    // the background worker may be recorded while the main thread records): they must not
    // log or record themselves.
    static void SetWriter(Writer writer);   // empty writer = recording off
    static void SetStamp(Stamp stamp);      // empty stamp = t 0, frame 0
    static bool Enabled() { return _enabled.load(std::memory_order_relaxed); }

    static void Record(std::string_view kind, std::initializer_list<TranscriptField> fields);

    // JSON text helpers for callers that build Raw values. Quote escapes quotes, backslashes
    // and control characters (as \u00XX), passes UTF-8 through and replaces malformed bytes
    // with U+FFFD so that every line stays valid JSON. Number gives null when not finite.
    static std::string Quote(std::string_view text);
    static std::string Number(double value);

private:
    static inline std::atomic<bool> _enabled{false};
};

} // namespace vz
