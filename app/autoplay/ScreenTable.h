#pragma once
// The screens the autoplay bot knows and what it presses on each, in order of preference.
// A row applies while its screen is shown; the first of its buttons a person can press now
// is pressed. A button pressed without the screen going away is given up for the next one
// (an ad button with no ad to show, a locked entry).
#include <string_view>
#include <vector>

namespace vz {

struct ScreenRow {
    std::string_view name;                    // told in the transcript
    std::string_view shown;                   // object path of the screen
    std::vector<std::string_view> buttons;    // object paths, the preferred first
    // The row applies from the screen's n-th showing in one scene on (0: always), and
    // gives way to the next row when none of its buttons can be pressed.
    int fromShowing = 0;
};

// The game's screens, the most urgent first (a pop-up before the screen under it).
const std::vector<ScreenRow>& ScreenTable();

} // namespace vz
