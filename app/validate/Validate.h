#pragma once
// `vezer validate [--content DIR]`: checks every scene-data rule whose break would hang,
// crash or silently spoil the game (docs/validate.md lists them, why each exists and what
// it says), each break a line naming the rule, the scene and the object. Broken content of
// any kind (a file that is not JSON, missing fields, numbers that are not finite) is told,
// never a crash or a hang.
#include "app/validate/ValidationReport.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace vz {

class Content;

struct ValidateOptions {
    // The room whose scenes are played and checked; −1: every room (the command). The rules
    // of the content as a whole are checked either way.
    int onlyRoom = -1;
};

// Checks `content` in a runtime of its own, with memory stand-ins for the platform (reset
// after). The caller's platform services, if any, are replaced for the time of the check.
ValidationReport ValidateContent(std::unique_ptr<Content> content, const ValidateOptions& options = {});

// The command: the findings and a summary on `out`; 0 when every rule holds, 1 when some
// rule breaks or the folder holds no content.
int RunValidate(const std::string& contentDir, std::ostream& out);

} // namespace vz
