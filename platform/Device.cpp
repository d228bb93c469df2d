/*
 * Handles vibration and web-address requests by logging and recording them, and passes an address
 * on only when a callback has been installed. OpenWebAddress takes the scheme from SchemeOf, lets
 * http and https through, turns down spaces and control bytes, then calls the function kept in
 * Opener. SetOpener therefore has to run before the first address that should really open.
 */
#include "platform/Device.h"

#include "platform/Log.h"
#include "platform/Transcript.h"

namespace vz {
namespace {

std::function<void(const std::string&)>& Opener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasControlOrSpace(std::string_view url) {
    for (char c : url) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // bytes without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return true;
    }
    return false;
}

} // namespace

void Device::Vibrate() {
    Log::Info("Vibrate");
    Transcript::Record("device", {{"action", "vibrate"}});
}

std::string Device::SchemeOf(std::string_view url) {
    // scheme = letter *( letter / digit / "+" / "-" / "." ) ":"
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return {};
        scheme.push_back(Lower(c));
    }
    return scheme;
}

bool Device::OpenWebAddress(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    bool opened = false;
    if (scheme != "http" && scheme != "https") {
        // Only the scheme is named: the rest of such an address may be a script or data.
        if (scheme.empty()) Log::Warning("OpenWebAddress: refused an address without a scheme");
        else Log::Warning("OpenWebAddress: refused an address with the scheme \"{}\"", scheme);
    } else if (HasControlOrSpace(url)) {
        // A browser would read such an address differently from what the game meant.
        Log::Warning("OpenWebAddress: refused an address containing spaces or control characters");
    } else {
        Log::Info("OpenWebAddress: {}", url);
        if (const auto& opener = Opener()) {
            opener(std::string(url));
            opened = true;
        }
    }
    // Refusals and calls without an opener get here too, and are recorded with opened false.
    Transcript::Record("device", {{"action", "open_url"}, {"url", url}, {"opened", opened}});
    return opened;
}

void Device::SetOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

} // namespace vz
