#pragma once
// Owns the village record (BuildingScreenData) and its file in the data folder, house.txt
// unless `file` says otherwise.
//
// Every behaviour that keeps the record in one scene shares one copy of it: a manager that
// names a file another live manager has already loaded takes that manager's record instead
// of reading the file again, so no save can write an older village over a newer one (one
// behaviour adding a building, another saving the record it read at the start).
//
// What the file is found to be decides what may be written over it:
//   missing     — the error "File not found"; the village starts empty, the first build makes the file;
//   unreadable  — left as it is; this visit's buildings are shown but never written over it;
//   damaged     — (not a record, or larger than any village) kept aside as house.txt.bad before
//                 anything writes; the village starts empty;
//   uneven      — lists of different lengths: only the buildings all three describe are
//                 restored (a warning tells the three lengths); the file stays as it is until
//                 the next save writes the even record.
#include "engine/scene/Behaviour.h"
#include "game/village/BuildingScreenData.h"
#include "platform/DataFolder.h"

#include <memory>
#include <string>

class BuildingScreenDataManager final : public vz::Behaviour {
    VZ_TYPE(BuildingScreenDataManager, vz::Behaviour)
public:
    static constexpr std::string_view DefaultFile = "house.txt";

    static void Describe(vz::Schema<BuildingScreenDataManager>& s) {
        s.Field("file", &BuildingScreenDataManager::_file);
    }

    // The record: loaded (or shared) at the first use in this scene.
    BuildingScreenData& Data();
    // Reads the file again into the record (a shared record too).
    void Load();
    // Writes the whole record; false when it was not written (the file is unreadable and
    // kept, or the disk refused; the record stays for the next save).
    bool Save();

    bool WriteToFile(const std::string& fileName, const std::string& json);
    // The full path of a file of the data folder.
    std::string GetFilePath(const std::string& fileName) const;
    vz::TextFile ReadFromFile(const std::string& fileName) const;

    const std::string& File() const { return _file; }
    void SetFile(std::string file) { _file = std::move(file); }
    // Saves are refused for this scene: the file could not be read and is kept as it was.
    bool SaveRefused() const { return _shared && _shared->saveRefused; }

private:
    struct Shared {
        BuildingScreenData data;
        bool saveRefused = false;
    };
    // The file name to use: `file`, or house.txt when that is not a plain file name.
    std::string FileName() const;
    void Share();

    std::string _file = std::string(DefaultFile);
    std::shared_ptr<Shared> _shared;
};
