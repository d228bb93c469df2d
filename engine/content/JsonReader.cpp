/*
 * Turns JSON text into a DataValue tree by recursive descent over two pointers, _at and _end, that
 * the reading methods share. Read sets them up and asks Value for the root; Value looks at the
 * next byte and hands over to Object, Array, String, Number or Literal, and the two containers
 * call Value again one level deeper. A method that succeeds leaves _at just past what it read, so
 * its caller carries on from there. The first false unwinds the whole recursion, and _fail then
 * tells Read whether the text was malformed or nested too deep.
 */
#include "engine/content/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>

namespace vz {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Picks the sequence length from the size of the code point and spreads its bits over the bytes,
// six to each trailing one: 0x20AC gives E2 82 AC. It does not look for surrogates; String has
// paired or refused them before calling.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Checks the end before it reads, so callers may ask about bytes past the text and get false for a
// sequence that is cut off.
bool InRange(const char* p, const char* end, unsigned char lo, unsigned char hi) {
    if (p >= end) return false;
    const auto c = static_cast<unsigned char>(*p);
    return c >= lo && c <= hi;
}

// The length of the well-formed UTF-8 sequence starting at `p` (a byte of 0x80 or above),
// or 0 when it is ill-formed (overlong forms, surrogates and code points above U+10FFFF are).
int Utf8Length(const char* p, const char* end) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0xC2 && c <= 0xDF) return InRange(p + 1, end, 0x80, 0xBF) ? 2 : 0;
    // The second byte's range carries the special cases. After E0 it starts at A0 and after F0 at
    // 90, which shuts out overlong forms; after ED it stops at 9F, which shuts out surrogates;
    // after F4 it stops at 8F, which keeps the value within U+10FFFF. Stray trailing bytes, C0, C1
    // and F5 upwards match no branch and give 0.
    unsigned char lo = 0x80, hi = 0xBF;
    int length = 0;
    if (c == 0xE0) lo = 0xA0, length = 3;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) length = 3;
    else if (c == 0xED) hi = 0x9F, length = 3;
    else if (c == 0xF0) lo = 0x90, length = 4;
    else if (c >= 0xF1 && c <= 0xF3) length = 4;
    else if (c == 0xF4) hi = 0x8F, length = 4;
    else return 0;
    if (!InRange(p + 1, end, lo, hi)) return 0;
    for (int k = 2; k < length; ++k)
        if (!InRange(p + k, end, 0x80, 0xBF)) return 0;
    return length;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes that stand for themselves in a string: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    // Whatever stays false stops the copying loop in String: control bytes, the quote, the
    // backslash and the bytes from 0x80 on, which need a closer look.
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The power of ten of a well-formed JSON number's first significant digit (saturated far
// beyond the double range); the number is not zero.
long TenExponent(const char* p, const char* end) {
    if (*p == '-') ++p;
    long whole = 0, leadingZeros = 0;
    bool significant = false;
    // Counts whole digits from the first nonzero one, so the 0 of 0.5 leaves `whole` at 0 and the
    // zeros after the point decide instead.
    for (; p < end && IsDigit(*p); ++p)
        if (*p != '0' || significant) {
            significant = true;
            ++whole;
        }
    if (p < end && *p == '.')
        for (++p; p < end && IsDigit(*p); ++p) {
            if (significant || *p != '0') break;
            ++leadingZeros;
        }
    while (p < end && *p != 'e' && *p != 'E') ++p;
    long exponent = 0;
    if (p < end) {
        ++p;
        const bool negative = *p == '-';
        if (*p == '+' || *p == '-') ++p;
        // The cap is applied after each digit, so a long exponent cannot overflow: the largest
        // step is 1000000 * 10 + 9.
        for (; p < end && IsDigit(*p); ++p) exponent = std::min(exponent * 10 + (*p - '0'), 1000000L);
        if (negative) exponent = -exponent;
    }
    // 1234.5e2 has four whole digits and exponent 2, giving 2 + 4 - 1 = 5. 0.00012e-3 has no
    // significant whole digit and three zeros after the point, giving -3 - (3 + 1) = -7.
    return exponent + (whole > 0 ? whole - 1 : -(leadingZeros + 1));
}

} // namespace

// A reader can be used again, as each call resets the position and the failure. When parsing
// fails, `out` is set back to null, so no half-built tree reaches the caller.
JsonReader::Result JsonReader::Read(std::string_view text, DataValue& out) {
    _at = text.data();
    _end = text.data() + text.size();
    _fail = Fail::None;
    out = DataValue();
    // A byte order mark may open the text (all three bytes of it).
    if (_at < _end && static_cast<unsigned char>(*_at) == 0xEF) {
        if (!(InRange(_at + 1, _end, 0xBB, 0xBB) && InRange(_at + 2, _end, 0xBF, 0xBF))) return Result::Invalid;
        _at += 3;
    }
    bool ok = Skip() && Value(out, 0) && Skip();
    // Only whitespace and comments may follow the root value, so `1 2` is refused. Peek gives 0
    // both at the end and on a NUL, and either passes.
    if (ok && Peek() != '\0') ok = Invalid();
    if (ok) return Result::Read;
    out = DataValue();
    return _fail == Fail::TooDeep ? Result::TooDeep : Result::Invalid;
}

bool JsonReader::SkipSpace() {
    while (_at < _end) {
        const char c = *_at;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++_at;
        } else if (c == '/') {
            if (_at + 1 >= _end) return Invalid();
            if (_at[1] == '/') {
                // To the end of the line; a NUL ends it too.
                _at += 2;
                while (_at < _end && *_at != '\n' && *_at != '\r' && *_at != '\0') ++_at;
                // Steps over the byte that ended the comment, be it a line break or a NUL, so
                // reading goes on after it.
                if (_at < _end) ++_at;
            } else if (_at[1] == '*') {
                _at += 2;
                for (;;) {
                    if (_at >= _end || *_at == '\0') return Invalid();
                    if (*_at == '*' && _at + 1 < _end && _at[1] == '/') break;
                    ++_at;
                }
                _at += 2;
            } else {
                return Invalid();
            }
        } else {
            break;
        }
    }
    return true;
}

// `depth` counts the containers around this value. A container is checked before it is read, a
// plain value after, so a malformed plain value that is also too deep is reported as malformed.
// With a limit of 1, `[[]]` passes but `[[1]]` does not: the 1 sits at depth 2.
bool JsonReader::Value(DataValue& out, int depth) {
    switch (Peek()) {
    case '{':
        if (depth > _maxDepth) return TooDeep();
        return Object(out, depth + 1);
    case '[':
        if (depth > _maxDepth) return TooDeep();
        return Array(out, depth + 1);
    default: break;
    }
    switch (Peek()) {
    case '"':
        // The member is constructed in place before use, and the kind is set before parsing, so a
        // failure halfway leaves a value whose kind fits the member that lives in it. Array and
        // Object do the same.
        new (&out._string) std::string();
        out._kind = DataValue::Kind::String;
        if (!String(out._string)) return false;
        break;
    case 't':
        if (!Literal("true")) return false;
        out._kind = DataValue::Kind::Bool;
        out._int = 1;
        break;
    case 'f':
        if (!Literal("false")) return false;
        out._kind = DataValue::Kind::Bool;
        out._int = 0;
        break;
    case 'n':
        // `out` came in as null, so there is nothing to set once the word has matched.
        if (!Literal("null")) return false;
        break;
    default:
        // The end of the text lands here too, since Peek gives 0, and so does the bracket after a
        // trailing comma: `[1,]` is refused.
        if (Peek() != '-' && !IsDigit(Peek())) return Invalid();
        if (!Number(out)) return false;
        break;
    }
    return depth <= _maxDepth || TooDeep();
}

bool JsonReader::Array(DataValue& out, int depth) {
    ++_at;   // [
    new (&out._items) std::vector<DataValue>();
    out._kind = DataValue::Kind::Array;
    if (!Skip()) return false;
    if (Peek() == ']') {
        ++_at;
        return true;
    }
    std::vector<DataValue>& items = out._items;
    // Most arrays of content are vectors, colours and short lists.
    items.reserve(4);
    for (;;) {
        // Read in place: nested containers fill vectors of their own.
        if (!Value(items.emplace_back(), depth)) return false;
        if (!Skip()) return false;
        const char c = Peek();
        ++_at;
        if (c == ']') break;
        if (c != ',') return Invalid();
        if (!Skip()) return false;
    }
    return true;
}

bool JsonReader::Object(DataValue& out, int depth) {
    ++_at;   // {
    new (&out._members) std::vector<DataValue::Member>();
    out._kind = DataValue::Kind::Object;
    if (!Skip()) return false;
    if (Peek() == '}') {
        ++_at;
        return true;
    }
    std::vector<DataValue::Member>& members = out._members;
    members.reserve(4);
    // Short objects look for a key named again as they go; long ones once, at the end.
    constexpr std::size_t kLookAsWeGo = 16;
    for (;;) {
        if (Peek() != '"') return Invalid();
        DataValue::Member& m = members.emplace_back();
        if (!String(m.first)) return false;
        // A key counts as one level inside its object, so an object at the limit is refused once
        // its first key is read, while an empty one passes.
        if (depth > _maxDepth) return TooDeep();
        if (!Skip()) return false;
        if (Peek() != ':') return Invalid();
        ++_at;
        if (!Skip()) return false;
        DataValue::Member* again = nullptr;
        // The size already includes the new member, so the loop stops one short of it. From the
        // seventeenth member on, keys go in unchecked and KeepFirstPlaces sorts out repeats for
        // the entire object at the end.
        if (members.size() <= kLookAsWeGo) {
            const std::string& key = m.first;
            for (std::size_t i = 0; i + 1 < members.size(); ++i) {
                const std::string& k = members[i].first;
                if (k.size() == key.size() && (key.empty() || k[0] == key[0]) && k == key) {
                    again = &members[i];
                    break;
                }
            }
        }
        if (again) {
            // Dropping the new member ends the life of `m` and its key, so the value is read into
            // a local and moved into the first member afterwards. `again` points to an earlier
            // element and stays valid.
            members.pop_back();
            DataValue value;
            if (!Value(value, depth)) return false;
            again->second = std::move(value);
        } else if (!Value(m.second, depth)) {
            return false;
        }
        if (!Skip()) return false;
        const char c = Peek();
        ++_at;
        if (c == '}') break;
        if (c != ',') return Invalid();
        if (!Skip()) return false;
    }
    if (members.size() > kLookAsWeGo) KeepFirstPlaces(members);
    return true;
}

void JsonReader::KeepFirstPlaces(std::vector<DataValue::Member>& members) {
    // A key named again keeps its first place and takes the last value given.
    const std::size_t count = members.size();
    // Indices are sorted instead of members, so the file's order is still there to rebuild the
    // list. For keys a, b, a with values 1, 2, 3 the order is 0, 2, 1: member 0 takes the value 3,
    // index 2 is dropped, and a=3, b=2 remain.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    // The sort must be stable: equal keys then stay in file order, which makes order[i] the first
    // mention and order[j - 1] the last.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return members[a].first < members[b].first; });
    std::vector<bool> dropped;
    for (std::size_t i = 0; i < count;) {
        std::size_t j = i + 1;
        while (j < count && members[order[j]].first == members[order[i]].first) ++j;
        if (j - i > 1) {
            // Filled at the first repeat, so an object without repeats leaves at the early return
            // below with nothing moved.
            if (dropped.empty()) dropped.assign(count, false);
            members[order[i]].second = std::move(members[order[j - 1]].second);
            for (std::size_t k = i + 1; k < j; ++k) dropped[order[k]] = true;
        }
        i = j;
    }
    if (dropped.empty()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (!dropped[i]) {
            // `kept` never passes `i`, so a member moves down onto a place already dealt with; the
            // test avoids moving one onto itself.
            if (kept != i) members[kept] = std::move(members[i]);
            ++kept;
        }
    members.resize(kept);
}

bool JsonReader::String(std::string& out) {
    ++_at;   // "
    // Runs of plain bytes are copied whole.
    const char* run = _at;
    for (;;) {
        while (_at < _end && kPlain[static_cast<unsigned char>(*_at)]) ++_at;
        if (_at >= _end) return Invalid();
        const auto c = static_cast<unsigned char>(*_at);
        if (c == '"') {
            out.append(run, _at);
            ++_at;
            return true;
        }
        // A raw control byte, NUL and line breaks included, is refused inside a string; it has to
        // be written as an escape.
        if (c < 0x20) return Invalid();
        if (c >= 0x80) {
            const int length = Utf8Length(_at, _end);
            if (length == 0) return Invalid();
            // The sequence stays part of the current run and is copied with it later, so `run` is
            // left alone.
            _at += length;
            continue;
        }
        // An escape.
        out.append(run, _at);
        if (_at + 1 >= _end) return Invalid();
        const char e = _at[1];
        _at += 2;
        switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            auto hex4 = [&](std::uint32_t& cp) {
                if (_end - _at < 4) return false;
                cp = 0;
                for (int k = 0; k < 4; ++k) {
                    const int d = HexDigit(_at[k]);
                    if (d < 0) return false;
                    cp = cp * 16 + static_cast<std::uint32_t>(d);
                }
                _at += 4;
                return true;
            };
            std::uint32_t cp = 0;
            if (!hex4(cp)) return Invalid();
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // A high surrogate takes the low one that must follow.
                std::uint32_t low = 0;
                if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') return Invalid();
                _at += 2;
                if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return Invalid();
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                return Invalid();
            }
            AppendUtf8(out, cp);
            break;
        }
        default: return Invalid();
        }
        // The text before the escape was appended above, so the next run starts after it;
        // otherwise the escape's own characters would be copied too.
        run = _at;
    }
}

bool JsonReader::Number(DataValue& out) {
    const char* start = _at;
    const char* p = _at;
    if (*p == '-') ++p;
    if (p >= _end || !IsDigit(*p)) return Invalid();
    // A leading zero stands alone. Of `012` only the 0 is taken, and the caller then finds a 1
    // where it awaits a comma, a closing bracket or the end.
    if (*p == '0') ++p;
    else
        while (p < _end && IsDigit(*p)) ++p;
    bool integer = true;
    if (p < _end && *p == '.') {
        ++p;
        if (p >= _end || !IsDigit(*p)) return Invalid();
        while (p < _end && IsDigit(*p)) ++p;
        integer = false;
    }
    if (p < _end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < _end && (*p == '+' || *p == '-')) ++p;
        if (p >= _end || !IsDigit(*p)) return Invalid();
        while (p < _end && IsDigit(*p)) ++p;
        integer = false;
    }
    _at = p;
    if (integer) {
        // Whole numbers are tried as 64-bit integers first, which keeps their digits exact. Those
        // without a minus go through the unsigned type: 9223372036854775807 stays an Int,
        // 9223372036854775808 becomes a Float, and what does not fit even there falls through to
        // the double below.
        if (*start == '-') {
            std::int64_t v = 0;
            if (std::from_chars(start, p, v).ec == std::errc()) {
                out._kind = DataValue::Kind::Int;
                out._int = v;
                return true;
            }
        } else {
            std::uint64_t u = 0;
            if (std::from_chars(start, p, u).ec == std::errc()) {
                if (u > static_cast<std::uint64_t>(INT64_MAX)) {
                    out._kind = DataValue::Kind::Float;
                    out._float = static_cast<double>(u);
                } else {
                    out._kind = DataValue::Kind::Int;
                    out._int = static_cast<std::int64_t>(u);
                }
                return true;
            }
        }
        // Beyond 64 bits: read as a float.
    }
    double d = 0.0;
    const auto [end, ec] = std::from_chars(start, p, d);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the double range: a magnitude of 1 or more overflowed (refused), a smaller
        // one became zero.
        if (TenExponent(start, p) >= 0) return Invalid();
        d = *start == '-' ? -0.0 : 0.0;
    } else if (ec != std::errc() || end != p) {
        return Invalid();
    }
    if (!std::isfinite(d)) return Invalid();
    out._kind = DataValue::Kind::Float;
    out._float = d;
    return true;
}

// Bytes after the word are not looked at: `truex` matches here and the caller refuses the x. The
// length is compared first, so the view stays within the text.
bool JsonReader::Literal(std::string_view word) {
    if (static_cast<std::size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word) return Invalid();
    _at += word.size();
    return true;
}

} // namespace vz
