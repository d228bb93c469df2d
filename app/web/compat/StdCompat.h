#pragma once
// What the page's compiler lacks of C++20, filled in for the page's build alone (emscripten
// 3.1.6 from Debian, whose libc++ is version 13). Every file of that build includes this header
// first (cmake/Web.cmake), so the game's code stays as it is on the desktop. Each shim is
// written to the standard's word and steps aside where the library has the real thing.
//
//   <coroutine>                  libc++ 13 has only <experimental/coroutine>: the header named
//                                `coroutine` beside this one brings its names into std.
//   std::from_chars of floats    libc++ 13 parses integers only: floats and doubles through
//                                strtof/strtod, with from_chars' rules (no leading space or
//                                '+', no "0x" prefix, a value out of range left untouched).
//   std::bit_cast                libc++ 13 lacks it: the compiler's own built-in, as later
//                                libraries define it.
//   operator<=> of std::array    libc++ 13 compares arrays with == and < only: the three-way
//                                comparison, element by element (a defaulted <=> of a class
//                                holding an array needs it).
#ifdef __cplusplus
#include <version>
#endif
#if defined(__cplusplus) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000

#include <array>
#include <bit>
#include <cerrno>
#include <compare>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace vz::compat {

template <class T, class Parse>
std::from_chars_result FromChars(const char* first, const char* last, T& value, Parse parse) {
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    if (first >= last) return invalid;
    std::string text(first, last);
    std::size_t at = text[0] == '-' ? 1 : 0;
    if (at >= text.size()) return invalid;
    const char c = text[at];
    if (!(c == '.' || (c >= '0' && c <= '9') || c == 'i' || c == 'I' || c == 'n' || c == 'N')) return invalid;
    // A hexadecimal prefix is not part of the general format: "0x1" reads as 0, ending at 'x'.
    if (c == '0' && at + 1 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X')) text.resize(at + 1);
    char* end = nullptr;
    errno = 0;
    const T parsed = parse(text.c_str(), &end);
    if (end == text.c_str()) return invalid;
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

} // namespace vz::compat

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

inline from_chars_result from_chars(const char* first, const char* last, double& value, chars_format = chars_format::general) {
    return vz::compat::FromChars(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}
inline from_chars_result from_chars(const char* first, const char* last, float& value, chars_format = chars_format::general) {
    return vz::compat::FromChars(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

#if _LIBCPP_VERSION < 14000
template <class T, std::size_t N>
constexpr auto operator<=>(const array<T, N>& a, const array<T, N>& b) -> decltype(a[0] <=> b[0]) {
    for (std::size_t i = 0; i < N; ++i)
        if (auto c = a[i] <=> b[i]; c != 0) return c;
    return decltype(a[0] <=> b[0])::equivalent;
}
#endif

} // namespace std

#endif
