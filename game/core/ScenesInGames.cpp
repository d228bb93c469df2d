#include "game/core/ScenesInGames.h"
#include "game/core/PersistentInstance.h"

#include "engine/scene/Objects.h"
#include "game/core/ChaptersFile.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <algorithm>

void ScenesInGames::OnCreated() { _duplicate = !ClaimPersistentInstance(Instance, *this); }

void ScenesInGames::OnEnabled() {
    if (_duplicate) return;
    _onAllChaptersPassed = InGameEvents::AllChaptersPassed.Connect<&ScenesInGames::OnAllChaptersPassed>(this);
    _onAllShuffledChaptersPassed = InGameEvents::AllShuffledChaptersPassed.Connect<&ScenesInGames::OnAllShuffledChaptersPassed>(this);
    _onResetShuffle = InGameEvents::ResetShuffle.Connect<&ScenesInGames::OnResetShufle>(this);
}

void ScenesInGames::OnBeforeFirstFrame() {
    if (_duplicate) return;
    FillRoomsForShuffling();
    _shuffeldRoomsOn = PlayerData::ShuffledRoomsOn();
    auto& files = vz::Platform::Files();
    if (_shuffeldRoomsOn <= 0) {
        files.Delete(ChaptersFile::FileName);
        files.Delete(ChaptersFile::NextFileName);
        _shuffledScenesOn = false;
        SetShuffledScenes();
    } else {
        _shuffledScenesOn = true;
        SettleNextOrder();
        ReadShuffledOrder();
    }
    SettleStoredPositions();
}

void ScenesInGames::FillRoomsForShuffling() {
    _allChaptersForShuffling.clear();
    // Starting at 1 leaves room 0 out: ten rooms give the candidates 1 to 9.
    for (int i = 1; i < RoomCount(); ++i) _allChaptersForShuffling.push_back(i);
}

std::optional<std::vector<int>> ScenesInGames::ReadOrderFile(std::string_view name, std::string& problem, vz::FileRead* state) const {
    const vz::TextFile file = vz::Platform::Files().Read(name);
    if (state) *state = file.state;
    problem = file.state == vz::FileRead::TooLarge ? "it is far too large" : "it cannot be read";
    return file.state == vz::FileRead::Read ? ChaptersFile::Parse(vz::SplitLines(file.text), RoomCount(), problem) : std::nullopt;
}

// A pass's end that a kill cut short between its commit and the file's rename: the new
// order is the saved one when its checksum is; otherwise the commit never happened.
void ScenesInGames::SettleNextOrder() {
    auto& files = vz::Platform::Files();
    if (!files.Exists(ChaptersFile::NextFileName)) return;
    std::string problem;
    const auto next = ReadOrderFile(ChaptersFile::NextFileName, problem);
    if (next && ChaptersFile::Checksum(*next) == PlayerData::ShuffledOrderChecksum()) {
        vz::Log::Info("The last shuffled pass ended just before the game stopped; its new order is kept");
        if (!files.Rename(ChaptersFile::NextFileName, ChaptersFile::FileName))
            vz::Log::Error("Could not put the new shuffled order in place; chapters.txt is kept for this run");
        return;
    }
    vz::Log::Info("A new shuffled order was drawn but its pass's end was never saved; it is dropped");
    files.Delete(ChaptersFile::NextFileName);
}

void ScenesInGames::ReadShuffledOrder() {
    if (!vz::Platform::Files().Exists(ChaptersFile::FileName)) {
        // The stored position is kept and read in the new order (one past its end is
        // settled below).
        vz::Log::Info("chapters.txt is missing; drawing a new shuffled order");
        DrawNewOrder([] {});
        return;
    }
    std::string problem;
    vz::FileRead state = vz::FileRead::Read;
    std::optional<std::vector<int>> order = ReadOrderFile(ChaptersFile::FileName, problem, &state);
    if (!order) {
        vz::Log::Warning("chapters.txt cannot be trusted ({}); drawing a new shuffled order", problem);
        // A damaged file is kept for a look; one that only could not be read stays where it
        // is, and this run's order is not written over it.
        if (state == vz::FileRead::Unreadable) _orderFileKept = true;
        else vz::Platform::Files().KeepAside(ChaptersFile::FileName);
        DrawNewOrder([] { PlayerData::SetCurrentShuffledRoom(0); });
        return;
    }
    const int saved = PlayerData::ShuffledOrderChecksum();
    const int checksum = ChaptersFile::Checksum(*order);
    if (saved != 0 && saved != checksum) {
        vz::Log::Warning("chapters.txt is not the order the progress was saved with; drawing a new shuffled order");
        DrawNewOrder([] { PlayerData::SetCurrentShuffledRoom(0); });
        return;
    }
    _shuffledScenesToPlay = std::move(*order);
    // Progress saved before the order had a checksum: this order is the saved one from now.
    if (saved == 0) PlayerData::SetShuffledOrderChecksum(checksum);
}

void ScenesInGames::DrawNewOrder(const std::function<void()>& progressWrites) {
    _shuffledScenesToPlay.clear();
    FillRoomsForShuffling();
    DrawShuffledOrder();
    SaveNewOrder(progressWrites);
}

// Stored values out of range are brought back in once, here, so that the getters never
// write: a shuffled position past the end is a pass that was won, counted now.
void ScenesInGames::SettleStoredPositions() {
    if (_shuffledScenesOn && !_shuffledScenesToPlay.empty()) {
        const int position = PlayerData::CurrentShuffledRoom();
        const int length = static_cast<int>(_shuffledScenesToPlay.size());
        if (position < 0) {
            vz::Log::Warning("Stored shuffled position {} is below 0; using 0", position);
            PlayerData::SetCurrentShuffledRoom(0);
        } else if (position >= length) {
            vz::Log::Warning("Stored shuffled position {} is past the end of the order ({} rooms); the pass is counted and a new one begins",
                             position, length);
            CommitTogether([this] {
                PlayerData::SetNumberOfTimesAllChaptersPassed(PlayerData::NumberOfTimesAllChaptersPassed() + 1);
                StartNewShuffledPass();
            });
        }
    }
    const int room = PlayerData::CurrentRoom();
    if (RoomCount() > 0 && (room < 0 || room >= RoomCount())) {
        const int clamped = room < 0 ? 0 : RoomCount() - 1;
        vz::Log::Warning("Stored room index {} is outside the room list of {} rooms; using {}", room, RoomCount(), clamped);
        PlayerData::SetCurrentRoom(clamped);
    }
}

void ScenesInGames::SetShuffledScenes() {
    DrawShuffledOrder();
    WriteShuffledOrder();
}

void ScenesInGames::DrawShuffledOrder() {
    const std::size_t slots = _shuffledChapters.size();
    if (slots == 0) {
        vz::Log::Error("The shuffled replay has no chapter pattern; no shuffled order is drawn");
    }
    bool stuck = false;
    while (slots > 0 && !stuck && _allChaptersForShuffling.size() > slots) {
        for (const auto& slot : _shuffledChapters) {
            // Draw only while a room of the slot's chapter is left; otherwise the draw
            // would never end.
            bool available = false;
            for (int room : _allChaptersForShuffling)
                available = available || _scenesForSingleGame[static_cast<std::size_t>(room)].Chapter == slot.Chapter;
            if (!available) {
                vz::Log::Error("No room of chapter {} is left for the shuffled order; it ends after {} rooms",
                               vz::EnumName(slot.Chapter), _shuffledScenesToPlay.size());
                stuck = true;
                break;
            }
            for (;;) {
                int index = vz::Random::Range(0, static_cast<int>(_allChaptersForShuffling.size()));
                int room = _allChaptersForShuffling[static_cast<std::size_t>(index)];
                if (_scenesForSingleGame[static_cast<std::size_t>(room)].Chapter == slot.Chapter) {
                    _shuffledScenesToPlay.push_back(room);
                    _allChaptersForShuffling.erase(_allChaptersForShuffling.begin() + index);
                    break;
                }
            }
        }
    }
    if (_shuffledScenesToPlay.empty() && RoomCount() > 0) {
        vz::Log::Error("The shuffled order is empty (too few rooms for one pass of the pattern); the replay stays off");
        _shuffledScenesOn = false;
    }
}

void ScenesInGames::WriteShuffledOrder() {
    if (!_orderFileKept) vz::Platform::Files().WriteText(ChaptersFile::FileName, ChaptersFile::Format(_shuffledScenesToPlay));
}

void ScenesInGames::SaveNewOrder(const std::function<void()>& progressWrites) {
    // The order first, under its own name; then the progress with its checksum, in one
    // commit (joining the room-advance rule's when inside it); then the rename.
    // An order file that could not be read is left as it is: this run's order stays in memory.
    _nextOrderWritten =
        !_orderFileKept && vz::Platform::Files().WriteText(ChaptersFile::NextFileName, ChaptersFile::Format(_shuffledScenesToPlay));
    vz::Platform::Prefs().WriteTogether([&] {
        progressWrites();
        PlayerData::SetShuffledOrderChecksum(ChaptersFile::Checksum(_shuffledScenesToPlay));
    });
    if (!_insideCommit) PutNextOrderInPlace();
}

void ScenesInGames::CommitTogether(const std::function<void()>& writes) {
    {
        struct Inside {
            bool& flag;
            ~Inside() { flag = false; }
        } inside{_insideCommit = true};
        vz::Platform::Prefs().WriteTogether(writes);
    }
    PutNextOrderInPlace();
}

void ScenesInGames::PutNextOrderInPlace() {
    if (!_nextOrderWritten) return;
    _nextOrderWritten = false;
    if (PlayerData::ShuffledOrderChecksum() != ChaptersFile::Checksum(_shuffledScenesToPlay)) {
        // The store refused the commit: chapters-next.txt belongs to no saved progress and
        // the next start drops it.
        vz::Log::Error("The new shuffled order was not saved with the progress; the next start plays on with the last saved one");
        return;
    }
    if (!vz::Platform::Files().Rename(ChaptersFile::NextFileName, ChaptersFile::FileName))
        vz::Log::Error("Could not put the new shuffled order in place; the next start does it");
}

void ScenesInGames::StartNewShuffledPass() {
    _allChaptersForShuffling.clear();
    _shuffledScenesToPlay.clear();
    FillRoomsForShuffling();
    DrawShuffledOrder();
    SaveNewOrder([] {
        PlayerData::SetCurrentShuffledRoom(0);
        PlayerData::SetNumberOfUnlockedRelics(0);
    });
}

void ScenesInGames::OnAllChaptersPassed() {
    PlayerData::SetShuffledRoomsOn(PlayerData::ShuffledRoomsOn() + 1);
    if (_shuffledScenesToPlay.empty()) {
        vz::Log::Error("The shuffled order is empty; the replay stays off and the last room is played again");
        return;
    }
    // The order drawn at this start (chapters.txt already holds it) is the one saved now.
    PlayerData::SetShuffledOrderChecksum(ChaptersFile::Checksum(_shuffledScenesToPlay));
    _shuffledScenesOn = true;
}

void ScenesInGames::OnAllShuffledChaptersPassed() { StartNewShuffledPass(); }

// The stored count is left alone here, so a count above 0 turns the replay on again at the next
// start.
void ScenesInGames::OnResetShufle() { _shuffledScenesOn = false; }

const ScenesForSingleGame* ScenesInGames::CurrentRoomRecord() const {
    int index = CurrentRoomIndex();
    return index < 0 ? nullptr : &_scenesForSingleGame[static_cast<std::size_t>(index)];
}

int ScenesInGames::CurrentRoomIndex() const {
    if (_scenesForSingleGame.empty()) return -1;
    // Stored values were brought into range at start; one written out of range since (a
    // script, a developer tool) is read as the nearest one, and nothing is written here.
    if (_shuffledScenesOn && !_shuffledScenesToPlay.empty()) {
        const int last = static_cast<int>(_shuffledScenesToPlay.size()) - 1;
        return _shuffledScenesToPlay[static_cast<std::size_t>(std::clamp(PlayerData::CurrentShuffledRoom(), 0, last))];
    }
    return std::clamp(PlayerData::CurrentRoom(), 0, RoomCount() - 1);
}

void ScenesInGames::AdvanceRoom() {
    // The position, the pass count and the new order of a pass's end are one step: a
    // process killed between them would start the next pass without counting this one.
    CommitTogether([this] { AdvanceRoomWrites(); });
}

void ScenesInGames::AdvanceRoomWrites() {
    // This total grows with every win in both modes and is not wrapped here.
    PlayerData::SetProgressRoom(PlayerData::ProgressRoom() + 1);
    if (_shuffledScenesOn) {
        PlayerData::SetCurrentShuffledRoom(PlayerData::CurrentShuffledRoom() + 1);
        // The new pass puts the position back to 0, so the end must be tested before the event and
        // the count raised after it.
        if (PlayerData::CurrentShuffledRoom() >= static_cast<int>(_shuffledScenesToPlay.size())) {
            InGameEvents::OnAllShuffledChaptersPassed();
            PlayerData::SetNumberOfTimesAllChaptersPassed(PlayerData::NumberOfTimesAllChaptersPassed() + 1);
        }
    } else {
        PlayerData::SetCurrentRoom(PlayerData::CurrentRoom() + 1);
    }
    // Winning room 9 of ten makes CurrentRoom 10, which ends the list. During the replay
    // CurrentRoom does not move, so this stays false; with the replay off, each further win of the
    // last room comes here again.
    if (PlayerData::CurrentRoom() >= RoomCount()) {
        InGameEvents::OnAllChaptersPassed();
        // It stays on the last room from then on.
        PlayerData::SetCurrentRoom(RoomCount() - 1);
        PlayerData::SetNumberOfUnlockedRelics(0);
        PlayerData::SetNumberOfTimesAllChaptersPassed(PlayerData::NumberOfTimesAllChaptersPassed() + 1);
    }
}
