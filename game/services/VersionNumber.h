#pragma once
// App versions: three integers separated by dots ("1.2.0"), compared as ordered versions —
// the first part that differs decides, so 2.0.0 is later than 1.1.5.
#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct VersionNumber {
    std::array<int, 3> parts{};

    // A text that is not three dot-separated integers is read leniently: the leading digits
    // of each of the first three parts, missing parts as 0, extra parts ignored ("1.2" is
    // 1.2.0, "1.2beta.3.9" is 1.2.3); `exact` tells which. Nothing when the text has no
    // digit at all or a part does not fit an int.
    static std::optional<VersionNumber> Parse(std::string_view text, bool* exact = nullptr);
    std::string ToString() const;

    friend auto operator<=>(const VersionNumber&, const VersionNumber&) = default;
};
