#pragma once
// The developer command `vezer pipe-save BOARD NAME`: an authoring step, never part of
// play. It builds the board template BOARD of the content folder (cells marked as holding
// a piece, each piece laid beside its "ParentObject") and writes its layout to
// <content>/resources/PipePuzzleVariantsJson/NAME.json, where the pipe puzzle finds it.
#include <string>

namespace vz {

// 0 when written; 1 when the board or the file fails; 2 for a content folder or board
// that is not there, or a name that is not a plain file name.
int SavePipeLayout(const std::string& contentDir, const std::string& board, const std::string& name);

} // namespace vz
