#pragma once
// The copies of the page's data folder into the browser's storage. A change the game makes in
// the folder is made in memory at once and reaches the storage with the next copy, which runs
// in the background and may fail. Until a copy that took it has ended well, a change waits:
// the next change starts another copy, which takes everything that waited. The player is told
// once that progress cannot be saved, and told when it is again.
//
// When the storage could not be read at the start, nothing is ever copied in that run: a copy
// of a folder read in part, or not at all, would write over the progress stored there.
#include <functional>
#include <string>
#include <string_view>

namespace vz {

class StorageCopies {
public:
    // `copy(upTo)` starts a copy that takes the changes 1…upTo (the page: FS.syncfs); its end
    // comes back to CopyEnded. `show(message, trouble)` puts a message for the player on the page
    // (a trouble stays there until the next message).
    StorageCopies(std::function<void(int upTo)> copy, std::function<void(const std::string&, bool trouble)> show)
        : _copy(std::move(copy)), _show(std::move(show)) {}

    // The storage could not be read at the start (`why`): told, and nothing is copied from now on.
    void ReadFailed(std::string_view why);
    bool Unread() const { return _unread; }

    // A change made in the folder: its number (from 1); a copy of it starts.
    int Changed();
    // A copy that took the changes up to `upTo` ended: well, or failed for `why`.
    void CopyEnded(int upTo, bool ok, std::string_view why);

    int LastChange() const { return _changes; }
    bool Copied(int change) const { return change <= _copied; }
    int Waiting() const { return _changes - _copied; }   // changes not in the storage yet

private:
    std::function<void(int)> _copy;
    std::function<void(const std::string&, bool)> _show;
    int _changes = 0;   // changes made in the folder
    int _copied = 0;    // the changes up to this one are in the storage
    bool _unread = false;
    bool _told = false;   // the player knows that progress is not being saved
};

} // namespace vz
