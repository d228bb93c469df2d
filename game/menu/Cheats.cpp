/*
 * Fills the room drop-down, keeps three state texts in step with GameConfiguration by checking it
 * each frame, and starts the room picked in the list. Loading has two stages: the choice is stored
 * and its scene names go to the loader at once, then the callback given to the fade empties the
 * pet slot and starts the room. The drop-down's index serves directly as the zero-based room
 * index; only the label adds one.
 */
#include "game/menu/Cheats.h"

#include "game/core/GameConfiguration.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/menu/ButtonControl.h"
#include "platform/Log.h"

std::string Cheats::OptionLabel(int room) { return "Chapter " + std::to_string(room + 1); }

void Cheats::Show(vz::Text* text, std::string value) {
    if (text && text->GetText() != value) text->SetText(std::move(value));
}

void Cheats::OnFrame() {
    Show(_adsStateText.Get(), GameConfiguration::AdsOff() ? "ADS: OFF" : "ADS: ON");
    Show(_petStateText.Get(), GameConfiguration::PetOn() ? "PET FLAG: ON" : "PET FLAG: OFF");
    Show(_puzzleStateText.Get(), "PUZZLE: " + vz::EnumName(GameConfiguration::PuzzleMode()));
}

void Cheats::ChapterDropdownList() {
    vz::Dropdown* list = _loadChapterDropdown.Get();
    if (!list) {
        vz::WarnOncePerScene(*this, "dropdown", "Cheats: no room drop-down is set; the room list stays empty");
        return;
    }
    // Clearing first lets the list be rebuilt at any time without repeating the earlier options.
    list->ClearOptions();
    const ScenesInGames* scenes = NeededInstance<ScenesInGames>(*this);
    const int rooms = scenes ? scenes->RoomCount() : 0;
    std::vector<std::string> options;
    options.reserve(static_cast<std::size_t>(rooms));
    for (int room = 0; room < rooms; ++room) options.push_back(OptionLabel(room));
    list->AddOptions(options);
}

void Cheats::OnLoadChapterButtonClick() {
    const vz::Dropdown* list = _loadChapterDropdown.Get();
    ScenesInGames* scenes = NeededInstance<ScenesInGames>(*this);
    SceneLoader* loader = NeededInstance<SceneLoader>(*this);
    if (!list || !scenes || !loader || list->Options().empty()) {
        vz::Log::Warning("Developer panel: there is no room to load");
        return;
    }
    _chapter = list->Value();
    // With 5 rooms, indices 0 to 4 pass and 5 is refused before it can index past the end of the
    // list.
    if (_chapter >= scenes->RoomCount()) {   // the room list changed under the drop-down
        vz::Log::Warning("Developer panel: room {} is not in the room list of {} rooms", _chapter, scenes->RoomCount());
        return;
    }
    PlayerData::SetCurrentRoom(_chapter);
    InGameEvents::OnResetShuffle();
    const ScenesForSingleGame& room = scenes->ScenesSingleGame()[static_cast<std::size_t>(_chapter)];
    loader->SetLevelsToLoad(room.SceneNames);
    // The callback captures only this number, so it needs neither this object nor the room
    // reference. It finds both instances and checks the range again, because either may have
    // changed by the time it runs.
    const int index = _chapter;
    FadePanel::FadeInThen({[index] {
        ScenesInGames* scenes = ScenesInGames::Instance.Get();
        SceneLoader* loader = SceneLoader::Instance.Get();
        if (!scenes || !loader || index >= scenes->RoomCount()) return;
        ButtonControl::EmptyMenuPetSlot();
        loader->StartRoom(scenes->ScenesSingleGame()[static_cast<std::size_t>(index)], index);
    }});
}
