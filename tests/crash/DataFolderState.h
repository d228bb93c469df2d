#pragma once
// What a data folder holds after a kill, read the way the next start would read it — from a
// copy, so that reading (SQLite replays its write-ahead log) changes nothing in the folder
// the game goes on with.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vz::crash {

struct DataFolderState {
    std::vector<std::string> problems;     // an empty list: every check passed
    std::map<std::string, long long> ints; // the progress keys and the wallet as stored
    std::optional<std::vector<int>> shuffledOrder;   // chapters.txt when it is there
    std::optional<std::vector<int>> nextOrder;       // chapters-next.txt (a pass's end cut short)
    std::size_t buildings = 0;                       // the village's buildings in house.txt (0 without one)

    long long Int(const std::string& key) const {
        auto it = ints.find(key);
        return it == ints.end() ? 0 : it->second;
    }
};

// The keys the checks follow.
inline const char* const kProgressKeys[] = {"SinglePlayerCurrentRoom", "ProgressRoom", "ProgressChapter",
                                            "SinglePlayerShuffledRoomsOn", "SinglePlayerShuffledRoom",
                                            "NumberOfTimesAllChaptersPassed"};
inline constexpr const char* kWalletKey = "CoinsCollected";
inline constexpr const char* kOrderChecksumKey = "ShuffledOrderChecksum";

// The shuffled order the next start plays: chapters-next.txt when the progress was saved
// with its checksum (the pass's end was committed, the rename cut short), else chapters.txt.
const std::optional<std::vector<int>>& OrderInForce(const DataFolderState& state);

// Copies the folder to `copy` and reads it: SQLite's full integrity check of prefs.sqlite3,
// every other file parsed by the reader the game uses for it (temporary files of a write
// cut short are allowed: the next start removes them; house.txt must be a village whose
// three lists agree, and none may have been found damaged and kept aside), and, once the
// shuffled replay is on,
// the order in force checked against the checksum the progress was saved with (a new order
// beside an old position, or the other way round, is a torn pass's end).
DataFolderState ReadDataFolder(const std::string& folder, const std::string& copy, int roomCount);

// The room the next start plays, by the stored progress: the shuffled order's position
// once the replay is on, else the current room held inside the room list. Nothing when the
// next start draws a new order (the replay is on and its file is gone or used up).
std::optional<int> NextRoom(const DataFolderState& state, int roomCount);

} // namespace vz::crash
