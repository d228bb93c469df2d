/*
 * Numbers the folder's changes and keeps the highest one known to be in the browser's storage; the
 * difference is what waits. Changed passes its number to the copy callback, and CopyEnded later
 * moves the mark or reports the failure. After ReadFailed no copy starts, so later changes stay
 * waiting.
 */
#include "platform/web/StorageCopies.h"

#include "platform/Log.h"

#include <algorithm>

namespace vz {

void StorageCopies::ReadFailed(std::string_view why) {
    _unread = true;
    Log::Error("Storage: your progress cannot be saved in this run: the saved progress could not be read from the browser's "
               "storage ({}); it is kept there as it is, and the game plays on without writing to it",
               why);
    if (_show)
        _show("The saved progress could not be read from the browser's storage; it is kept there as it is. You can play, "
              "but nothing of this visit will be saved. Reload the page to try again.",
              true);
}

int StorageCopies::Changed() {
    ++_changes;
    // The count rises first, so a copy ending inside this call is not clamped below its own
    // change.
    if (!_unread && _copy) _copy(_changes);
    return _changes;
}

void StorageCopies::CopyEnded(int upTo, bool ok, std::string_view why) {
    upTo = std::min(upTo, _changes);
    if (ok) {
        // Ends may come out of order: with 5 copied, a late success for 3 leaves the mark at 5.
        _copied = std::max(_copied, upTo);
        if (_told && Waiting() == 0) {
            _told = false;
            Log::Info("Storage: progress is saved again (the browser's storage took every waiting change)");
            if (_show) _show("Your progress is saved again.", false);
        }
        return;
    }
    // A failure up to 3 after 5 was copied gives -2: a later copy already took those changes, so
    // nothing is reported.
    const int lost = upTo - _copied;
    if (lost <= 0 || _told) return;
    _told = true;
    Log::Error("Storage: your progress cannot be saved right now: {} change{} could not be copied into the browser's storage: "
               "{}; the game plays on with what it wrote and tries again at the next save",
               lost, lost == 1 ? "" : "s", why);
    if (_show)
        _show("Your progress cannot be saved right now: the browser's storage did not take it (" + std::string(why) +
              "). The game plays on and tries again at the next save; keep this page open.",
              true);
}

} // namespace vz
