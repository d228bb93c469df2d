/*
 * Logs failed continuations, so the templates in Task.h need no log header.
 */
#include "engine/async/Task.h"

#include "platform/Log.h"

namespace vz::detail {

void ReportContinuationFailure(const char* what) { Log::Error("A task continuation failed: {}", what); }

} // namespace vz::detail
