#pragma once
#include <cstdint>
#include <string>

namespace vz {

struct RunOptions {
    bool headless = false;
    std::string dataDir;           // empty: the default data folder
    std::string contentDir;        // empty: the shipped content
    std::uint64_t seed = 1;
    std::string scriptFile;
    double until = -1;             // simulated seconds; < 0: until the script quits (or 10 s without a script)
    int fps = 60;
    std::string transcript;        // file, "-" for standard output, empty for none
    bool summary = false;          // print the readable summary at the end
    bool quiet = false;            // no console log
    // The autoplay bot (app/autoplay): plays the game through touches and presses.
    bool autoplay = false;
    int autoplayRooms = -1;        // rooms to win; < 0: every room of the room list
    std::string autoplaySkill = "perfect";   // how the bot plays: "perfect" or "human"
    std::string summaryJson;       // the bot's summary as JSON into this file
};

// The shipped content, found beside the executable (app/runner/ContentFolder.h); empty when
// there is none.
std::string ShippedContentDir();

} // namespace vz
