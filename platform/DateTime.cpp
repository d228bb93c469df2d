/*
 * Converts between an instant in UTC microseconds with a minute offset and ISO 8601 text. Both
 * directions go through a count of days since 1970-01-01: formatting adds the offset, splits off
 * the day and turns it into a date, while parsing checks the fields, turns the date into days and
 * subtracts the offset. Calendar work is integer arithmetic on 400-year eras, with no time zone
 * lookup.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace vz {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so a leap day falls at the end and month lengths follow one
    // formula. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before the division by 365. The last day of an era,
    // 146096, gives (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

bool Digits(std::string_view s, std::size_t at, std::size_t count, int& out) {
    if (at + count > s.size()) return false;
    int v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = s[at + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

unsigned DaysInMonth(std::int64_t y, unsigned m) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000LL;

} // namespace

std::string FormatIso8601(const LocalDateTime& t) {
    std::int64_t local = t.utcMicros + static_cast<std::int64_t>(t.offsetMinutes) * 60 * 1000000;
    std::int64_t days = local / kMicrosPerDay;
    std::int64_t rest = local % kMicrosPerDay;
    // Division rounds toward zero, so instants before 1970 must move to the previous day: -1
    // microsecond becomes day -1 with 86399999999 left.
    if (rest < 0) {
        rest += kMicrosPerDay;
        --days;
    }
    std::int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    std::int64_t secs = rest / 1000000, micros = rest % 1000000;
    int off = t.offsetMinutes;
    char sign = off < 0 ? '-' : '+';
    if (off < 0) off = -off;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", y, m, d, secs / 3600, (secs / 60) % 60, secs % 60,
                       micros * 10, sign, off / 60, off % 60);
}

std::optional<LocalDateTime> ParseIso8601(std::string_view s) {
    int y, mo, d, h, mi, se;
    // Digits checks its own bounds, but the size test must come before the direct reads, which go
    // up to s[16].
    if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' || !Digits(s, 8, 2, d) ||
        (s[10] != 'T' && s[10] != ' ') || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) || s[16] != ':' ||
        !Digits(s, 17, 2, se))
        return std::nullopt;
    // The month is checked first because DaysInMonth uses it as an array index.
    if (mo < 1 || mo > 12 || d < 1 || d > static_cast<int>(DaysInMonth(y, static_cast<unsigned>(mo))) || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    std::size_t i = 19;
    std::int64_t micros = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::size_t start = i;
        int scale = 100000;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Six digits fill the microseconds; after that scale is 0 and further digits are only
            // skipped, so .1234567 gives 123456.
            if (scale > 0) micros += (s[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
        if (i == start) return std::nullopt;
    }
    int offset = 0;
    if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) {
        ++i;
    } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        int oh, om;
        if (!Digits(s, i + 1, 2, oh) || i + 3 >= s.size() || s[i + 3] != ':' || !Digits(s, i + 4, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
        // -05:30 gives -330, and subtracting that below moves the local time 330 minutes later to
        // reach UTC.
        offset = (oh * 60 + om) * (s[i] == '-' ? -1 : 1);
        i += 6;
    } else {
        return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    std::int64_t local = days * kMicrosPerDay + ((static_cast<std::int64_t>(h) * 60 + mi) * 60 + se) * 1000000LL + micros;
    return LocalDateTime{local - static_cast<std::int64_t>(offset) * 60 * 1000000, offset};
}

LocalDateTime AddSeconds(const LocalDateTime& t, double seconds) {
    return LocalDateTime{t.utcMicros + static_cast<std::int64_t>(std::llround(seconds * 1e6)), t.offsetMinutes};
}

} // namespace vz
