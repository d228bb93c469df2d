#pragma once
// The room list and the shuffled replay. The player first plays every room in the
// designed order; after the last one the game switches for good to a shuffled replay of
// the rooms (room 0 excluded) that follows the chapter pattern, saved in chapters.txt and
// drawn anew each time a shuffled order is finished.
#include "engine/scene/Behaviour.h"
#include "game/core/ScenesForSingleGame.h"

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

    // The current room record: during the shuffled replay the room at position
    // CurrentShuffledRoom of the shuffled order, else room CurrentRoom of the list. Stored
    // values out of range are brought back in (with a warning): CurrentRoom is clamped to
    // the list, and a shuffled position at or past the end of the order ends the pass.
    // Null only when the room list is empty.
    const ScenesForSingleGame* CurrentRoomRecord();
    // The index in the room list of the current room record (−1 with an empty list).
    int CurrentRoomIndex();

    // The room-advance rule, applied once when a room is won (the level-completed screen).
    void AdvanceRoom();

    // Builds a new shuffled order from the rooms not yet placed and writes chapters.txt.
    void SetShuffledScenes();

    void OnAllChaptersPassed();
    void OnAllShuffledChaptersPassed();
    void OnResetShufle();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnBeforeFirstFrame() override;

private:
    void AdvanceRoomWrites();
    void FillRoomsForShuffling();
    void ReadOrDrawShuffledOrder();
    void StartNewShuffledPass();
    void WriteShuffledOrder();

    std::vector<ScenesForSingleGame> _scenesForSingleGame;
    std::vector<ShuffledScenesForSingleGame> _shuffledChapters;
    std::vector<int> _shuffledScenesToPlay;
    std::vector<int> _allChaptersForShuffling;
    bool _shuffledScenesOn = false;
    int _shuffeldRoomsOn = 0;
    bool _duplicate = false;
    bool _orderFileKept = false;   // chapters.txt could not be read: the order of this run stays in memory
};
