#include "game/ads/RevenueText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {
// The decimal the revenue passes through holds 28 decimal places at the most and stays
// below 7.9e28.
constexpr int kSignificantDigits = 15;
constexpr int kMaxDecimals = 28;
constexpr double kMaxDecimal = 7.9e28;
} // namespace

std::string RevenueAsDecimalText(double revenue) {
    if (!std::isfinite(revenue) || std::fabs(revenue) >= kMaxDecimal || revenue == 0) return "0";
    // Rounded to 15 significant digits in scientific form ("-1.23456789012346e-02"), then
    // the digits are laid out positionally, so nothing is rounded twice.
    const std::string sci = fmt::format("{:.{}e}", revenue, kSignificantDigits - 1);
    const bool negative = sci.front() == '-';
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

    std::string whole, fraction;
    if (exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        whole = digits.substr(0, std::min(wholeDigits, digits.size()));
        whole.append(wholeDigits > digits.size() ? wholeDigits - digits.size() : 0, '0');
        if (wholeDigits < digits.size()) fraction = digits.substr(wholeDigits);
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (fraction.size() > static_cast<std::size_t>(kMaxDecimals)) fraction.resize(kMaxDecimals);   // below the decimal's last place
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (whole == "0" && fraction.empty()) return "0";
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string RevenueAsNumberText(double revenue) {
    if (!std::isfinite(revenue)) return "0";
    return fmt::format("{}", revenue);
}
