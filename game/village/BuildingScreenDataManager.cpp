/*
 * Loads the village record on first use, shares it between managers of the same file, and writes
 * it back whole. Data() is the way in: it calls Share(), which either takes over another manager's
 * record or makes a new one and fills it through Load(). The refusal to save is stored beside the
 * record, so it binds every manager sharing it.
 */
#include "game/village/BuildingScreenDataManager.h"

#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "platform/Log.h"
#include "platform/Platform.h"

std::string BuildingScreenDataManager::FileName() const {
    if (vz::IsPlainFileName(_file)) return _file;
    vz::WarnOncePerScene(*this, "file", "BuildingScreenDataManager {}: \"{}\" is not a plain file name; the village is kept in {}",
                         Name(), _file, DefaultFile);
    return std::string(DefaultFile);
}

BuildingScreenData& BuildingScreenDataManager::Data() {
    if (!_shared) Share();
    return _shared->data;
}

void BuildingScreenDataManager::Share() {
    const std::string name = FileName();
    for (BuildingScreenDataManager* other : vz::Objects::FindAll<BuildingScreenDataManager>(true)) {
        // Managers that have not loaded yet are passed over, as they have no record to give. Names
        // are compared after the fallback, so a manager with an unusable name shares with one that
        // names house.txt.
        if (other != this && other->_shared && other->FileName() == name) {
            _shared = other->_shared;
            return;
        }
    }
    _shared = std::make_shared<Shared>();
    Load();
}

void BuildingScreenDataManager::Load() {
    if (!_shared) _shared = std::make_shared<Shared>();
    // The contents are replaced inside the shared block, not the block itself, so the other
    // managers holding it see the reloaded village too.
    Shared& s = *_shared;
    const std::string name = FileName();
    HouseFile file = HouseFile::Read(ReadFromFile(name));
    s.data = std::move(file.village);
    // Cleared on each load, so a file that has become readable again can be saved; the cases below
    // set it anew.
    s.saveRefused = false;
    switch (file.found) {
    case HouseFile::Found::Missing:
        vz::Log::Error("File not found");
        vz::Log::Info("{} is not there yet: the village starts without buildings, and the first build makes it", name);
        break;
    case HouseFile::Found::Unreadable:
        vz::Log::Error("{} cannot be read; it is left as it is, and the buildings of this visit are not saved over it", name);
        s.saveRefused = true;
        break;
    case HouseFile::Found::Damaged:
        vz::Log::Error("{} does not hold a village ({}); it is moved to {}.bad and the village starts without buildings", name, file.problem, name);
        // Kept for a look, never read again; if it cannot be moved it is not written over.
        if (!vz::Platform::Files().KeepAside(name)) {
            vz::Log::Error("{} could not be moved aside; the buildings of this visit are not saved over it", name);
            s.saveRefused = true;
        }
        break;
    case HouseFile::Found::Uneven:
        vz::Log::Warning("{} holds {}; the first {} buildings are restored, and the file is left as it is until the next building is saved",
                         name, file.problem, s.data.Count());
        break;
    case HouseFile::Found::Village: break;
    }
}

bool BuildingScreenDataManager::Save() {
    // Data() has to come first: it makes sure `_shared` exists before the next line looks into it,
    // and that the existing file was read before it is written over.
    BuildingScreenData& data = Data();
    if (_shared->saveRefused) {
        vz::WarnOncePerScene(*this, "save refused", "{} was not readable at the start; the village is not saved over it", FileName());
        return false;
    }
    return WriteToFile(FileName(), data.ToJson());
}

bool BuildingScreenDataManager::WriteToFile(const std::string& fileName, const std::string& json) {
    return vz::Platform::Files().WriteText(fileName, json);
}

std::string BuildingScreenDataManager::GetFilePath(const std::string& fileName) const {
    return vz::Platform::Files().Path() + "/" + fileName;
}

vz::TextFile BuildingScreenDataManager::ReadFromFile(const std::string& fileName) const { return vz::Platform::Files().Read(fileName); }
