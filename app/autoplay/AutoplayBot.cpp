#include "app/autoplay/AutoplayBot.h"

#include "engine/scene/Runtime.h"
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "platform/Platform.h"

#include <cctype>

namespace vz {

namespace {
// After the last room asked for is won, the bot plays on through its result screens for
// at most this long (until the next room or the menu).
constexpr double kAfterLastWin = 30.0;

std::string ChapterName(Enumerations::Chapters chapter) {
    std::string name(EnumName(chapter));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
} // namespace

AutoplayBot::AutoplayBot(Runtime& runtime, int rooms)
    : _runtime(runtime), _eyes(runtime), _hands(runtime), _walker(_eyes, _hands), _lock(_eyes, _hands), _pipe(_eyes, _hands),
      _pilot(_eyes, _hands), _rooms(rooms) {}

void AutoplayBot::NoteRoom(double now) {
    if (_eyes.SceneLoadedAt() == _sceneLoadedAt) return;
    _sceneLoadedAt = _eyes.SceneLoadedAt();
    const std::string scene(_eyes.SceneName());
    if (scene == _scene) return;   // a retry
    _scene = scene;
    ScenesInGames* rooms = ScenesInGames::Instance.Get();
    if (!rooms || !_eyes.Heroine()) return;
    const ScenesForSingleGame* record = rooms->CurrentRoomRecord();
    if (!record || record->SceneNames.empty() || record->SceneNames.front() != scene) return;
    if (_wonAt >= 0 && _summary.RoomsWon() >= _rooms) {
        _done = true;   // the next room has begun: the last one asked for is behind us
        return;
    }
    _summary.RoomStarted(rooms->CurrentRoomIndex(), ChapterName(record->Chapter), rooms->ShuffledScenesOn(),
                         now, PlayerData::Coins());
}

void AutoplayBot::Step() {
    if (_done) return;
    // Screens and puzzles go by the clock on the wall (a paused game still takes presses),
    // the walk by game time, which the traps keep.
    const double now = _runtime.GetTime().realTime;
    const double gameNow = _runtime.GetTime().time;
    if (_rooms < 0)
        if (ScenesInGames* rooms = ScenesInGames::Instance.Get()) _rooms = rooms->RoomCount();
    _summary.Now(now);
    _summary.Wallet(PlayerData::Coins());
    NoteRoom(now);
    _summary.Unsaved(vz::Platform::Prefs().UnsavedChanges());
    if (_done) return;
    // A room is won when its level-completed screen comes up.
    if (_summary.RoomOpen() && _eyes.Shown("EndScreens/LevelCompletedScreen")) _summary.RoomWon();
    if (_rooms >= 0 && _summary.RoomsWon() >= _rooms) {
        if (_wonAt < 0) _wonAt = now;
        if (now - _wonAt > kAfterLastWin || _eyes.Shown("MenuCanvas/MainScreen")) {
            _done = true;
            return;
        }
    }

    if (_pilot.Step(now) || _lock.Step(now) || _pipe.Step(now)) {
        _walker.Stop();
        return;
    }
    _walker.Step(gameNow);
}

AutoplaySummary& AutoplayBot::Finish(double wallSeconds, bool gaveUp) {
    _hands.Release();
    _summary.Unsaved(vz::Platform::Prefs().UnsavedChanges());
    ScenesInGames* rooms = ScenesInGames::Instance.Get();
    _summary.Finish(_runtime.GetTime().realTime, wallSeconds, _pilot.AdsSeen(), rooms && rooms->ShuffledScenesOn(), gaveUp);
    return _summary;
}

} // namespace vz
