#include "crash/DataFolderState.h"

#include "game/core/ChaptersFile.h"
#include "game/core/TimerManager.h"
#include "game/village/BuildingScreenData.h"
#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vz::crash {

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text, which is left to the parsers to judge. Binary
// mode keeps the bytes as written.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsTempFile(const std::string& name) {
    const std::size_t at = name.rfind(".tmp-");
    // Needs a name before the last ".tmp-" and nothing but digits after its five characters:
    // "timers.txt.tmp-12345" passes, "timers.txt.tmp-1a" does not.
    return at != std::string::npos && at > 0 && name.find_first_not_of("0123456789", at + 5) == std::string::npos;
}

// A database without any table or index: a store that never got its table.
bool IsEmptyDatabase(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    bool empty = false;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        empty = sqlite3_column_int(s, 0) == 0;
    sqlite3_finalize(s);
    return empty;
}

void ReadDatabase(const fs::path& file, DataFolderState& state) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.problems.push_back(fmt::format("prefs.sqlite3 does not open: {}", db ? sqlite3_errmsg(db) : "?"));
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* s = nullptr;
    std::string report;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) report += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    } else {
        report = sqlite3_errmsg(db);
    }
    sqlite3_finalize(s);
    if (report != "ok") state.problems.push_back("prefs.sqlite3 fails the integrity check: " + report);
    // A kill before the first start's table was committed leaves a file that the journal
    // rolls back to empty: nothing was stored yet, so nothing is lost (a store that had
    // values and lost them shows as progress going back).
    int tables = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        tables = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    if (tables == 0) {
        sqlite3_close(db);
        return;
    }
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE type = 'int'", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW)
            state.ints[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = sqlite3_column_int64(s, 1);
    } else if (!IsEmptyDatabase(db)) {
        state.problems.push_back(std::string("prefs.sqlite3 has no readable prefs table: ") + sqlite3_errmsg(db));
    }
    // An empty database: the first start was killed between making the file and giving it
    // its table (the commit's fsyncs make that moment last, on a busy disk, tens of
    // milliseconds). Nothing had been written; the next start takes it for a fresh store, and
    // the progress checks see every key at its start.
    sqlite3_finalize(s);
    sqlite3_close(db);
}

} // namespace

DataFolderState ReadDataFolder(const std::string& folder, const std::string& copy, int roomCount) {
    DataFolderState state;
    std::error_code ec;
    fs::remove_all(copy, ec);
    fs::copy(folder, copy, fs::copy_options::recursive, ec);
    if (ec) {
        state.problems.push_back("cannot copy the data folder: " + ec.message());
        return state;
    }
    for (const auto& entry : fs::directory_iterator(copy)) {
        const std::string name = entry.path().filename().string();
        if (name == "prefs.sqlite3") {
            ReadDatabase(entry.path(), state);
            continue;
        }
        // The store's own side files: its WAL, and the rollback journal a kill can leave
        // while a fresh file gets its table (before it switches to WAL); the next open
        // replays or rolls back either.
        if (name == "prefs.sqlite3-wal" || name == "prefs.sqlite3-shm" || name == "prefs.sqlite3-journal" || IsTempFile(name))
            continue;
        if (name.rfind("prefs.sqlite3.corrupt-", 0) == 0 || name.rfind("prefs.sqlite3.unwritable-", 0) == 0) {
            state.problems.push_back("the store was found unusable and moved aside: " + name);
            continue;
        }
        const std::string text = ReadFile(entry.path());
        if (name == ChaptersFile::FileName || name == ChaptersFile::NextFileName) {
            std::string problem;
            auto& order = name == ChaptersFile::FileName ? state.shuffledOrder : state.nextOrder;
            order = ChaptersFile::Parse(SplitLines(text), roomCount, problem);
            if (!order) state.problems.push_back(name + " does not parse: " + problem);
        } else if (name == TimerManager::FileName) {
            if (!TimerManager::Deserialize(text)) state.problems.push_back("timers.txt does not parse");
        } else if (name == "house.txt") {
            // Read as the village reads it: a village as the game writes it, or a fault.
            const HouseFile house = HouseFile::Read({FileRead::Read, text});
            if (house.found == HouseFile::Found::Damaged) state.problems.push_back("house.txt does not parse: " + house.problem);
            else if (house.found == HouseFile::Found::Uneven) state.problems.push_back("house.txt holds " + house.problem);
            else state.buildings = house.village.Count();
        } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bad") == 0) {
            state.problems.push_back("a file was found damaged and kept aside: " + name);
        } else if (entry.path().extension() == ".json") {
            if (nlohmann::json::parse(text, nullptr, false).is_discarded()) state.problems.push_back(name + " is not JSON");
        } else {
            state.problems.push_back("a file no reader is known for: " + name);
        }
    }
    if (!fs::exists(fs::path(copy) / "prefs.sqlite3") && fs::exists(fs::path(copy) / "prefs.sqlite3-wal"))
        state.problems.push_back("a write-ahead log without its database");
    const long long saved = state.Int(kOrderChecksumKey);
    const auto& order = OrderInForce(state);
    if (state.Int("SinglePlayerShuffledRoomsOn") > 0 && saved != 0 && order && ChaptersFile::Checksum(*order) != saved)
        state.problems.push_back(fmt::format("the shuffled order in force is not the one the progress was saved with (checksum {}, saved {})",
                                             ChaptersFile::Checksum(*order), saved));
    return state;
}

const std::optional<std::vector<int>>& OrderInForce(const DataFolderState& state) {
    if (state.nextOrder && ChaptersFile::Checksum(*state.nextOrder) == state.Int(kOrderChecksumKey)) return state.nextOrder;
    return state.shuffledOrder;
}

std::optional<int> NextRoom(const DataFolderState& state, int roomCount) {
    if (state.Int("SinglePlayerShuffledRoomsOn") > 0) {
        const long long position = state.Int("SinglePlayerShuffledRoom");
        const auto& order = OrderInForce(state);
        if (!order || position >= static_cast<long long>(order->size())) return std::nullopt;
        return (*order)[static_cast<std::size_t>(std::max(0LL, position))];
    }
    const long long room = state.Int("SinglePlayerCurrentRoom");
    return static_cast<int>(room < 0 ? 0 : room >= roomCount ? roomCount - 1 : room);
}

} // namespace vz::crash
