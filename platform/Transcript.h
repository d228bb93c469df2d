#pragma once
// The transcript: one JSON object per line telling what happened in a run — scene loads,
// hub events, analytics, log lines, input, ads, audio, UI. Same seed, script and content
// give the same bytes. Recording is off (and free) until a writer is attached.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vz {

// One field of a transcript record. Numbers print in the "C" locale, floats in shortest
// round-trip form; a `Raw` value is JSON written by the caller and copied as it stands.
struct TranscriptValue {
    struct Raw { std::string json; };
    std::variant<std::nullptr_t, bool, long long, double, std::string, Raw> value;

    TranscriptValue(std::nullptr_t) : value(nullptr) {}
    TranscriptValue(bool b) : value(b) {}
    TranscriptValue(int i) : value(static_cast<long long>(i)) {}
    TranscriptValue(unsigned i) : value(static_cast<long long>(i)) {}
    TranscriptValue(long i) : value(static_cast<long long>(i)) {}
    TranscriptValue(long long i) : value(i) {}
    TranscriptValue(float f) : value(static_cast<double>(f)) {}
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

    static void SetWriter(Writer writer);   // empty writer = recording off
    static void SetStamp(Stamp stamp);
    static bool Enabled() { return _enabled; }

    static void Record(std::string_view kind, std::initializer_list<TranscriptField> fields);

    // JSON text helpers for callers that build Raw values.
    static std::string Quote(std::string_view text);
    static std::string Number(double value);

private:
    static inline bool _enabled = false;
};

} // namespace vz
