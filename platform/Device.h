#pragma once
// Device services the game asks for: vibration and opening a web address. Headless they
// are recorded (log and transcript); only http and https addresses are ever opened.
#include <functional>
#include <string>
#include <string_view>

namespace vz {

class Device {
public:
    static void Vibrate();
    // Returns true when the address was handed on to be opened.
    static bool OpenWebAddress(std::string_view url);
    // The window installs a real opener (xdg-open); headless, addresses are only recorded.
    static void SetOpener(std::function<void(const std::string&)> opener);
    // Scheme of an address in lower case ("" when it has none).
    static std::string SchemeOf(std::string_view url);
};

} // namespace vz
