#pragma once
// The developer panel's room list: a drop-down of every room of the room list ("Chapter 1",
// "Chapter 2", …), and LOAD, which starts the chosen room as the current one. The panel's
// other buttons are ButtonControl's (docs/menu.md); the panel's state texts show the flags
// they set ("ADS: ON", "PET FLAG: OFF", "PUZZLE: LOCK"), whoever changed them.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Dropdown.h"

#include <string>

class Cheats final : public vz::Behaviour {
    VZ_TYPE(Cheats, vz::Behaviour)
public:
    static void Describe(vz::Schema<Cheats>& s) {
        s.Field("_loadChapterDropdown", &Cheats::_loadChapterDropdown)
            .Field("_adsStateText", &Cheats::_adsStateText)
            .Field("_petStateText", &Cheats::_petStateText)
            .Field("_puzzleStateText", &Cheats::_puzzleStateText)
            .Method("ChapterDropdownList", &Cheats::ChapterDropdownList)
            .Method("OnLoadChapterButtonClick", &Cheats::OnLoadChapterButtonClick);
    }

    // The drop-down cleared and filled with one option a room of the room list.
    void ChapterDropdownList();
    // The chosen room stored as the current one, the shuffled replay reset, its scene names
    // to the loader; behind the fade its objects, its first scene and the in-game music.
    void OnLoadChapterButtonClick();
    // "Chapter " and the room's 1-based number.
    static std::string OptionLabel(int room);
    int Chapter() const { return _chapter; }

protected:
    void OnBeforeFirstFrame() override { ChapterDropdownList(); }
    void OnFrame() override;

private:
    static void Show(vz::Text* text, std::string value);

    vz::Ref<vz::Dropdown> _loadChapterDropdown;
    vz::Ref<vz::Text> _adsStateText;
    vz::Ref<vz::Text> _petStateText;
    vz::Ref<vz::Text> _puzzleStateText;
    int _chapter = 0;
};
