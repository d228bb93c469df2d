#include "platform/Transcript.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <mutex>

namespace vz {
namespace {

// The background worker's log lines reach the transcript through a log sink, so records
// can come from two threads; the lock keeps their lines whole and in one order.
struct TranscriptState {
    std::recursive_mutex mutex;
    Transcript::Writer writer;
    Transcript::Stamp stamp;
};

TranscriptState& State() {
    static TranscriptState state;
    return state;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is malformed
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;   // allowed range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
            ++i;
        } else if (c < 0x20) {
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", c);
            ++i;
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if (const std::size_t n = Utf8SequenceLength(text.substr(i)); n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out.append("\xEF\xBF\xBD");   // U+FFFD for one malformed byte
            ++i;
        }
    }
    out.push_back('"');
}

template <class F>
void AppendNumber(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // fmt's default form is the shortest text that reads back as the same value, and it
    // never consults the locale.
    fmt::format_to(std::back_inserter(out), "{}", value);
}

void AppendValue(std::string& out, const TranscriptValue& v) {
    struct Visitor {
        std::string& out;
        void operator()(std::nullptr_t) const { out.append("null"); }
        void operator()(bool b) const { out.append(b ? "true" : "false"); }
        void operator()(long long i) const { fmt::format_to(std::back_inserter(out), "{}", i); }
        void operator()(float f) const { AppendNumber(out, f); }
        void operator()(double d) const { AppendNumber(out, d); }
        void operator()(const std::string& s) const { AppendQuoted(out, s); }
        void operator()(const TranscriptValue::Raw& r) const { out.append(r.json); }
    };
    std::visit(Visitor{out}, v.value);
}

} // namespace

void Transcript::SetWriter(Writer writer) {
    TranscriptState& s = State();
    std::lock_guard lock(s.mutex);
    s.writer = std::move(writer);
    _enabled.store(static_cast<bool>(s.writer), std::memory_order_relaxed);
}

void Transcript::SetStamp(Stamp stamp) {
    TranscriptState& s = State();
    std::lock_guard lock(s.mutex);
    s.stamp = std::move(stamp);
}

void Transcript::Record(std::string_view kind, std::initializer_list<TranscriptField> fields) {
    if (!_enabled.load(std::memory_order_relaxed)) return;

    TranscriptState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.writer) return;

    double t = 0.0;
    long long frame = 0;
    if (s.stamp) s.stamp(t, frame);
    // Whole microseconds, so that sums of 1/60 s steps print the same on every machine.
    t = std::round(t * 1e6) / 1e6;

    std::string line;
    line.reserve(64 + fields.size() * 24);
    line.append("{\"t\":");
    AppendNumber(line, t);
    fmt::format_to(std::back_inserter(line), ",\"frame\":{},\"kind\":", frame);
    AppendQuoted(line, kind);
    for (const TranscriptField& field : fields) {
        line.push_back(',');
        AppendQuoted(line, field.key);
        line.push_back(':');
        AppendValue(line, field.value);
    }
    line.push_back('}');
    s.writer(line);
}

std::string Transcript::Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    AppendQuoted(out, text);
    return out;
}

std::string Transcript::Number(double value) {
    std::string out;
    AppendNumber(out, value);
    return out;
}

} // namespace vz
