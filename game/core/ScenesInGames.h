#pragma once
// The room list and the shuffled replay. The player first plays every room in the
// designed order; after the last one the game switches for good to a shuffled replay of
// the rooms (room 0 excluded) that follows the chapter pattern, saved in chapters.txt and
// drawn anew each time a shuffled order is finished.
#include "engine/scene/Behaviour.h"
#include "game/core/ScenesForSingleGame.h"
#include "platform/DataFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScenesInGames final : public vz::Behaviour {
    VZ_TYPE(ScenesInGames, vz::Behaviour)
public:
    static inline vz::Ref<ScenesInGames> Instance;

    static void Describe(vz::Schema<ScenesInGames>& s) {
        s.Field("_scenesForSingleGame", &ScenesInGames::_scenesForSingleGame)
            .Field("_shuffledChapters", &ScenesInGames::_shuffledChapters)
            .Method("AdvanceRoom", &ScenesInGames::AdvanceRoom);
    }

    bool ShuffledScenesOn() const { return _shuffledScenesOn; }
    const std::vector<int>& ShuffledScenesToPlay() const { return _shuffledScenesToPlay; }
    const std::vector<ScenesForSingleGame>& ScenesSingleGame() const { return _scenesForSingleGame; }
    int RoomCount() const { return static_cast<int>(_scenesForSingleGame.size()); }
    // The chapter of each room of one pass of the shuffled replay, in order.
    const std::vector<ShuffledScenesForSingleGame>& ShuffledChapters() const { return _shuffledChapters; }

    // The current room record: during the shuffled replay the room at position
    // CurrentShuffledRoom of the shuffled order, else room CurrentRoom of the list. Reads
    // only: stored values out of range are settled once before the first frame (with a
    // warning: CurrentRoom clamped to the list, a shuffled position past the end counted
    // as a won pass that starts the next); a value written out of range since is read as
    // the nearest one. Null only when the room list is empty.
    const ScenesForSingleGame* CurrentRoomRecord() const;
    // The index in the room list of the current room record (−1 with an empty list).
    int CurrentRoomIndex() const;

    // The room-advance rule, applied once when a room is won (the level-completed screen).
    void AdvanceRoom();

    // Builds a new shuffled order from the rooms not yet placed and writes chapters.txt
    // (the regular order's draw at every start).
    void SetShuffledScenes();

    void OnAllChaptersPassed();
    void OnAllShuffledChaptersPassed();
    void OnResetShufle();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void AdvanceRoomWrites();
    void FillRoomsForShuffling();
    std::optional<std::vector<int>> ReadOrderFile(std::string_view name, std::string& problem, vz::FileRead* state = nullptr) const;
    void SettleNextOrder();
    void ReadShuffledOrder();
    // A new order in place of a missing or untrusted chapters.txt, saved with `progressWrites`.
    void DrawNewOrder(const std::function<void()>& progressWrites);
    void SettleStoredPositions();
    void DrawShuffledOrder();
    void StartNewShuffledPass();
    void WriteShuffledOrder();
    // A new order for the replay, all or nothing with `progressWrites` (see ChaptersFile).
    void SaveNewOrder(const std::function<void()>& progressWrites);
    void PutNextOrderInPlace();
    // One commit of the store; a new order drawn inside it is put in place after it.
    void CommitTogether(const std::function<void()>& writes);

    std::vector<ScenesForSingleGame> _scenesForSingleGame;
    std::vector<ShuffledScenesForSingleGame> _shuffledChapters;
    std::vector<int> _shuffledScenesToPlay;
    std::vector<int> _allChaptersForShuffling;
    bool _shuffledScenesOn = false;
    int _shuffeldRoomsOn = 0;
    bool _insideCommit = false;       // inside CommitTogether: the rename waits for its end
    bool _nextOrderWritten = false;   // chapters-next.txt waits for its rename
    bool _duplicate = false;
    vz::Connection _onAllChaptersPassed;
    vz::Connection _onAllShuffledChaptersPassed;
    vz::Connection _onResetShuffle;
    bool _orderFileKept = false;   // chapters.txt could not be read: the order of this run stays in memory
};
