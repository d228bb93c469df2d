#include "game/core/ScenesInGames.h"
#include "game/core/PersistentInstance.h"

#include "engine/scene/Objects.h"
#include "game/core/ChaptersFile.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"

void ScenesInGames::OnCreated() { _duplicate = !ClaimPersistentInstance(Instance, *this); }

void ScenesInGames::OnEnabled() {
    if (_duplicate) return;
    InGameEvents::AllChaptersPassed.Add<&ScenesInGames::OnAllChaptersPassed>(this);
    InGameEvents::AllShuffledChaptersPassed.Add<&ScenesInGames::OnAllShuffledChaptersPassed>(this);
    InGameEvents::ResetShuffle.Add<&ScenesInGames::OnResetShufle>(this);
}

void ScenesInGames::OnDisabled() {
    if (_duplicate) return;
    InGameEvents::AllChaptersPassed.Remove<&ScenesInGames::OnAllChaptersPassed>(this);
    InGameEvents::AllShuffledChaptersPassed.Remove<&ScenesInGames::OnAllShuffledChaptersPassed>(this);
    InGameEvents::ResetShuffle.Remove<&ScenesInGames::OnResetShufle>(this);
}

void ScenesInGames::OnBeforeFirstFrame() {
    if (_duplicate) return;
    FillRoomsForShuffling();
    _shuffeldRoomsOn = PlayerData::ShuffledRoomsOn();
    if (_shuffeldRoomsOn <= 0) {
        vz::Platform::Files().Delete(ChaptersFile::FileName);
        _shuffledScenesOn = false;
    } else {
        _shuffledScenesOn = true;
    }
    ReadOrDrawShuffledOrder();
}

void ScenesInGames::FillRoomsForShuffling() {
    _allChaptersForShuffling.clear();
    for (int i = 1; i < RoomCount(); ++i) _allChaptersForShuffling.push_back(i);
}

void ScenesInGames::ReadOrDrawShuffledOrder() {
    auto& files = vz::Platform::Files();
    const vz::TextFile file = files.Read(ChaptersFile::FileName);
    if (file.state == vz::FileRead::Missing) {
        SetShuffledScenes();
        return;
    }
    std::string problem = file.state == vz::FileRead::TooLarge ? "it is far too large" : "it cannot be read";
    std::optional<std::vector<int>> order =
        file.state == vz::FileRead::Read ? ChaptersFile::Parse(vz::SplitLines(file.text), RoomCount(), problem) : std::nullopt;
    if (!order) {
        vz::Log::Warning("chapters.txt cannot be trusted ({}); drawing a new shuffled order", problem);
        // A damaged file is kept for a look; one that only could not be read stays where it
        // is, and this run's order is not written over it.
        if (file.state == vz::FileRead::Unreadable) _orderFileKept = true;
        else files.KeepAside(ChaptersFile::FileName);
        _shuffledScenesToPlay.clear();
        SetShuffledScenes();
        PlayerData::SetCurrentShuffledRoom(0);
        return;
    }
    _shuffledScenesToPlay = std::move(*order);
}

void ScenesInGames::SetShuffledScenes() {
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
    WriteShuffledOrder();
    if (_shuffledScenesToPlay.empty() && RoomCount() > 0) {
        vz::Log::Error("The shuffled order is empty (too few rooms for one pass of the pattern); the replay stays off");
        _shuffledScenesOn = false;
    }
}

void ScenesInGames::WriteShuffledOrder() {
    if (!_orderFileKept) vz::Platform::Files().WriteText(ChaptersFile::FileName, ChaptersFile::Format(_shuffledScenesToPlay));
}

void ScenesInGames::StartNewShuffledPass() {
    _allChaptersForShuffling.clear();
    _shuffledScenesToPlay.clear();
    PlayerData::SetCurrentShuffledRoom(0);
    PlayerData::SetNumberOfUnlockedRelics(0);
    if (!_orderFileKept) vz::Platform::Files().Delete(ChaptersFile::FileName);
    FillRoomsForShuffling();
    SetShuffledScenes();
}

void ScenesInGames::OnAllChaptersPassed() {
    PlayerData::SetShuffledRoomsOn(PlayerData::ShuffledRoomsOn() + 1);
    if (_shuffledScenesToPlay.empty()) {
        vz::Log::Error("The shuffled order is empty; the replay stays off and the last room is played again");
        return;
    }
    _shuffledScenesOn = true;
}

void ScenesInGames::OnAllShuffledChaptersPassed() { StartNewShuffledPass(); }

void ScenesInGames::OnResetShufle() { _shuffledScenesOn = false; }

const ScenesForSingleGame* ScenesInGames::CurrentRoomRecord() {
    int index = CurrentRoomIndex();
    return index < 0 ? nullptr : &_scenesForSingleGame[static_cast<std::size_t>(index)];
}

int ScenesInGames::CurrentRoomIndex() {
    if (_scenesForSingleGame.empty()) return -1;
    if (_shuffledScenesOn && !_shuffledScenesToPlay.empty()) {
        int position = PlayerData::CurrentShuffledRoom();
        if (position < 0) {
            vz::Log::Warning("Stored shuffled position {} is below 0; using 0", position);
            PlayerData::SetCurrentShuffledRoom(0);
            position = 0;
        } else if (position >= static_cast<int>(_shuffledScenesToPlay.size())) {
            vz::Log::Warning("Stored shuffled position {} is past the end of the order ({} rooms); a new pass begins", position,
                             _shuffledScenesToPlay.size());
            StartNewShuffledPass();
            if (!_shuffledScenesOn || _shuffledScenesToPlay.empty()) return CurrentRoomIndex();
            position = 0;
        }
        return _shuffledScenesToPlay[static_cast<std::size_t>(position)];
    }
    int room = PlayerData::CurrentRoom();
    if (room < 0 || room >= RoomCount()) {
        int clamped = room < 0 ? 0 : RoomCount() - 1;
        vz::Log::Warning("Stored room index {} is outside the room list of {} rooms; using {}", room, RoomCount(), clamped);
        PlayerData::SetCurrentRoom(clamped);
        room = clamped;
    }
    return room;
}

void ScenesInGames::AdvanceRoom() {
    // The position, the pass count and the new order of a pass's end are one step: a
    // process killed between them would start the next pass without counting this one.
    vz::Platform::Prefs().WriteTogether([this] { AdvanceRoomWrites(); });
}

void ScenesInGames::AdvanceRoomWrites() {
    PlayerData::SetProgressRoom(PlayerData::ProgressRoom() + 1);
    if (_shuffledScenesOn) {
        PlayerData::SetCurrentShuffledRoom(PlayerData::CurrentShuffledRoom() + 1);
        if (PlayerData::CurrentShuffledRoom() >= static_cast<int>(_shuffledScenesToPlay.size())) {
            InGameEvents::OnAllShuffledChaptersPassed();
            PlayerData::SetNumberOfTimesAllChaptersPassed(PlayerData::NumberOfTimesAllChaptersPassed() + 1);
        }
    } else {
        PlayerData::SetCurrentRoom(PlayerData::CurrentRoom() + 1);
    }
    if (PlayerData::CurrentRoom() >= RoomCount()) {
        InGameEvents::OnAllChaptersPassed();
        // It stays on the last room from then on.
        PlayerData::SetCurrentRoom(RoomCount() - 1);
        PlayerData::SetNumberOfUnlockedRelics(0);
        PlayerData::SetNumberOfTimesAllChaptersPassed(PlayerData::NumberOfTimesAllChaptersPassed() + 1);
    }
}
