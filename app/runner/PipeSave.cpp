/*
 * Builds one board template in a runtime of its own, has the PuzzleCubesGroup inside it save the
 * layout, and turns the outcome into an exit code. The folder and the file name are checked before
 * the platform is touched, so those two failures return without a reset.
 */
#include "app/runner/PipeSave.h"

#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Runtime.h"
#include "game/GameTypes.h"
#include "game/puzzles/pipe/PuzzleCubesGroup.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <filesystem>

namespace vz {

int SavePipeLayout(const std::string& contentDir, const std::string& board, const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        Log::Error("pipe-save: no content folder at {}", contentDir);
        return 2;
    }
    if (!IsPlainFileName(name)) {
        Log::Error("pipe-save: \"{}\" is not a plain file name", name);
        return 2;
    }
    // A bare world with no saved progress and no scene: only the board is built.
    Platform::UseMemoryStandIns();
    RegisterEngineTypes();
    RegisterGameTypes();
    // Stays 1 when the spawn gives no object or the board holds no group.
    int code = 1;
    {
        Runtime runtime(Content::FromFolder(contentDir));
        if (!runtime.GetContent().HasTemplate(board)) {
            Log::Error("pipe-save: the content has no template \"{}\"", board);
            code = 2;
        } else if (SceneObject* root = Objects::Spawn(runtime.GetContent().FindTemplate(board))) {
            if (PuzzleCubesGroup* group = root->GetComponentInChildren<PuzzleCubesGroup>()) {
                group->SetFileName(name);
                code = group->SaveToFile() ? 0 : 1;
            } else {
                Log::Error("pipe-save: the template \"{}\" holds no PuzzleCubesGroup", board);
            }
        }
    }
    Platform::Reset();
    return code;
}

} // namespace vz
