#include "app/autoplay/AutoplayBot.h"

#include "engine/scene/Runtime.h"
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/skins/SkinAdapter.h"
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
// What the store says the player owns, by the reward manager's catalogues.
CollectionRecord Collection(const std::vector<Purchase>& bought) {
    CollectionRecord c;
    c.bought = bought;
    const RewardManager* rewards = RewardManager::Instance.Get();
    if (const SkinAdapter* skins = rewards ? rewards->GetSkinAdapter() : nullptr) {
        for (std::size_t i = 0; i < skins->SkinData().size() && static_cast<int>(i) < PlayerData::NumberOfSkins(); ++i) {
            c.skins.push_back(EnumName(skins->SkinData()[i].SkinType()));
            if (static_cast<int>(skins->SkinData()[i].SkinType()) == PlayerData::SelectedSkinType()) c.skin = c.skins.back();
        }
    }
    if (const PetAdapter* pets = rewards ? rewards->GetPetAdapter() : nullptr) {
        for (std::size_t i = 0; i < pets->PetData().size() && static_cast<int>(i) < PlayerData::NumberOfPets(); ++i) {
            c.pets.push_back(EnumName(pets->PetData()[i].PetType()));
            if (static_cast<int>(pets->PetData()[i].PetType()) == PlayerData::SelectedPetType()) c.pet = c.pets.back();
        }
    }
    return c;
}
} // namespace

AutoplayBot::AutoplayBot(Runtime& runtime, int rooms, BotSkill skill, std::uint64_t seed)
    : _runtime(runtime), _eyes(runtime), _hands(runtime), _reflexes(skill, seed), _walker(_eyes, _hands, _reflexes),
      _lock(_eyes, _hands), _pipe(_eyes, _hands), _pilot(_eyes, _hands), _village(_eyes, _hands), _summary(skill), _rooms(rooms) {}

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
    _reflexes.NewRoom(static_cast<int>(_summary.Rooms().size()));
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
        // Back at the menu, once the shopping it would do there is done.
        if (now - _wonAt > kAfterLastWin || (_eyes.Shown("MenuCanvas/MainScreen") && !_pilot.Shopping(now))) {
            _done = true;
            return;
        }
    }

    const std::size_t bought = _pilot.Shop().Purchases().size();
    const std::size_t spun = _pilot.Wheel().Spins().size();
    if (_pilot.Step(now) || _village.Step(now) || _lock.Step(now) || _pipe.Step(now)) {
        // What the shop cost is no loss of the room's coins, what the wheel paid no gain.
        for (std::size_t i = bought; i < _pilot.Shop().Purchases().size(); ++i) _summary.Spent(_pilot.Shop().Purchases()[i].price);
        for (std::size_t i = spun; i < _pilot.Wheel().Spins().size(); ++i) _summary.Spun(_pilot.Wheel().Spins()[i]);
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
    _summary.Collection(Collection(_pilot.Shop().Purchases()));
    return _summary;
}

} // namespace vz
