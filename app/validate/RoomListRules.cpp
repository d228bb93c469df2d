// The rules of the room list as a whole: every room as many scenes as the victory screen has
// relic pieces, a shuffled replay the chapter pattern can always draw, a progress bar whose
// groups fill, and a tutorial that starts in room 0's first scene.
#include "app/validate/ValidationRun.h"

#include "engine/content/Content.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/ProgresBar.h"
#include "game/ingame_ui/TutorialScreen.h"
#include "game/ingame_ui/VictoryScreen.h"

#include <fmt/format.h>

#include <map>

namespace vz {

namespace {

// The place that findings about the room list are filed under; nothing here looks it up as a
// scene.
constexpr const char* kRoomList = "Sequencing";

// Every component of type T in the content's templates, with the template's name.
template <class T> std::vector<std::pair<std::string, const T*>> InTemplates(ValidationRun& run) {
    // The pointers belong to the content's template objects, not to this list, so they hold only
    // as long as the content keeps those. A template with two such components appears twice, and
    // one whose root cannot be had is skipped.
    std::vector<std::pair<std::string, const T*>> found;
    for (const std::string& name : run.GetContent().TemplateNames())
        if (const SceneObject* root = run.GetContent().TemplateRoot(name))
            for (const T* t : root->GetComponentsInChildren<T>(true)) found.emplace_back(name, t);
    return found;
}

void CheckScenesOfRooms(ValidationRun& run) {
    const auto& rooms = run.Rooms();
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        if (rooms[r].SceneNames.empty())
            run.Report().Fail("room-list", kRoomList, fmt::format("room {}", r), "the room has no scene: it could never be played");
        for (const std::string& scene : rooms[r].SceneNames) {
            // The build index is asked for only once the scene is known to exist, so a bad name
            // gives one finding, not two. An index below 0 means the scene is not in the build
            // list.
            if (!run.GetContent().HasScene(scene))
                run.Report().Fail("room-list", kRoomList, fmt::format("room {}", r), fmt::format("names the scene {}, which is not in the content", scene));
            else if (run.GetContent().BuildIndexOf(scene) < 0)
                run.Report().Fail("room-list", kRoomList, fmt::format("room {}", r), fmt::format("names the scene {}, which is not in the build list", scene));
        }
    }
}

void CheckRelicPieces(ValidationRun& run) {
    const auto screens = InTemplates<VictoryScreen>(run);
    if (screens.empty()) {
        run.Report().Fail("relic-pieces", "content", "", "no template holds the victory screen: a won room has nothing to show");
        return;
    }
    const auto& rooms = run.Rooms();
    for (const auto& [name, screen] : screens)
        for (std::size_t r = 0; r < rooms.size(); ++r)
            if (static_cast<int>(rooms[r].SceneNames.size()) != screen->PieceCount())
                run.Report().Fail("relic-pieces", kRoomList, fmt::format("room {}", r),
                                  fmt::format("has {} scenes and the victory screen ({}) {} relic pieces: one piece is won a scene, so "
                                              "the relic would never be whole or whole too soon",
                                              rooms[r].SceneNames.size(), name, screen->PieceCount()));
}

// The shuffled replay draws, pass after pass while more rooms are left than a pass takes,
// one room of each chapter of the pattern in turn. Which room comes is chance; whether a
// chapter runs out is not: it depends on the counts alone, so the draw is replayed on them.
// Returns the length of the shuffled order.
int CheckShuffle(ValidationRun& run) {
    const ScenesInGames* scenes = ScenesInGames::Instance.Get();
    // With no room list object there is nothing to draw from; 0 is also what the progress bar
    // check accepts for any number of slots.
    if (!scenes) return 0;
    const auto& pattern = scenes->ShuffledChapters();
    const auto& rooms = run.Rooms();
    if (pattern.empty()) {
        run.Report().Fail("shuffle", kRoomList, "ScenesInGames", "the shuffled replay has no chapter pattern: no order can be drawn");
        return 0;
    }
    std::map<Enumerations::Chapters, int> left;
    // Counting starts at room 1: room 0 takes no part in the shuffled replay, which is also why
    // one is taken off the total below.
    for (std::size_t r = 1; r < rooms.size(); ++r) ++left[rooms[r].Chapter];
    std::size_t remaining = rooms.empty() ? 0 : rooms.size() - 1;
    int length = 0;
    // The test is strict and made only between passes, so a pass ends with at least one room left
    // and the unsigned count cannot wrap. With 10 rooms and a pattern of 3, 9 are left at first;
    // passes run at 9 and 6 and stop at 3, giving a length of 6.
    for (int pass = 1; remaining > pattern.size(); ++pass)
        for (const ShuffledScenesForSingleGame& slot : pattern) {
            // Looking up a chapter that no room has adds it to the map with a count of 0, so it
            // reads as run out.
            if (left[slot.Chapter] == 0) {
                run.Report().Fail("shuffle", kRoomList, "ScenesInGames",
                                  fmt::format("pass {} of the shuffled replay needs a {} room and none is left: the order would end "
                                              "after {} rooms and {} rooms would never be replayed",
                                              pass, EnumName(slot.Chapter), length, remaining));
                // The length reached so far is returned and still goes to the progress bar check.
                // Leaving here also skips the finding below, which would give the wrong reason
                // when the very first slot fails.
                return length;
            }
            --left[slot.Chapter];
            --remaining;
            ++length;
        }
    // A length of 0 at this point means no pass ran at all. Exactly as many rooms as the pattern
    // takes is still too few: 4 rooms leave 3 after room 0, and 3 is not more than a pattern of 3.
    // The test for an empty list keeps the subtraction in the message from wrapping.
    if (length == 0 && !rooms.empty())
        run.Report().Fail("shuffle", kRoomList, "ScenesInGames",
                          fmt::format("{} rooms after room 0 are too few for one pass of the pattern ({} rooms): the replay stays off",
                                      rooms.size() - 1, pattern.size()));
    return length;
}

void CheckProgressBar(ValidationRun& run, int shuffledLength) {
    const auto bars = InTemplates<ProgresBar>(run);
    if (bars.empty()) {
        run.Report().Absent("progress-bar", "no template holds a progress bar (ProgresBar)");
        return;
    }
    const int rooms = static_cast<int>(run.Rooms().size());
    for (const auto& [name, bar] : bars) {
        const int slots = bar->SlotCount();
        // This must come before the remainder below, since a bar of 0 slots would divide by zero.
        if (slots <= 0) {
            run.Report().Fail("progress-bar", name, "ProgresBar", "the bar has no slot: it shows nothing");
            continue;
        }
        // Both orders are held to the same rule. With 10 rooms and 4 slots the remainder is 2, so
        // the last group would show 4 - 2 = 2 empty slots. A shuffled length of 0 leaves no
        // remainder and passes.
        for (const auto& [what, count] : {std::pair{"room list", rooms}, std::pair{"shuffled order", shuffledLength}})
            if (count % slots != 0)
                run.Report().Fail("progress-bar", name, "ProgresBar",
                                  fmt::format("{} slots do not divide the {} of {} rooms: its last group would show {} empty slots", slots,
                                              what, count, slots - count % slots));
    }
}

void CheckTutorial(ValidationRun& run) {
    const auto screens = InTemplates<TutorialScreen>(run);
    const auto& rooms = run.Rooms();
    if (screens.empty()) {
        run.Report().Absent("tutorial", "no template holds a tutorial screen (TutorialScreen)");
        return;
    }
    // Without a first scene there is nothing to compare the entries with; CheckScenesOfRooms
    // reports a room that has none.
    if (rooms.empty() || rooms[0].SceneNames.empty()) return;
    const auto& room0 = rooms[0].SceneNames;
    for (const auto& [name, screen] : screens) {
        const auto& entries = screen->Entries();
        // The test for an empty list comes first, because entry 0 may be read only when it exists;
        // the message below guards its own read in the same way.
        if (entries.empty() || entries[0].SceneName() != room0[0])
            run.Report().Fail("tutorial", name, "TutorialScreen",
                              fmt::format("its first entry names {}, not room 0's first scene {}: the tutorial would never start",
                                          entries.empty() ? std::string("no scene") : entries[0].SceneName(), room0[0]));
        // Entry 0 has already met the stricter test above. Later entries need only name some scene
        // of room 0: neither their order nor a repeated scene is checked.
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (std::find(room0.begin(), room0.end(), entries[i].SceneName()) == room0.end())
                run.Report().Fail("tutorial", name, "TutorialScreen",
                                  fmt::format("entry {} names {}, which is no scene of room 0: it would never show, or pause another room",
                                              i, entries[i].SceneName()));
    }
}

} // namespace

// The list must exist and hold a room before the rules run, as several of them read room 0 or
// count the rooms after it. A finding in one rule does not stop the next.
void CheckRoomList(ValidationRun& run) {
    if (!ScenesInGames::Instance) return;   // told when booting
    if (run.Rooms().empty()) {
        run.Report().Fail("room-list", kRoomList, "ScenesInGames", "the room list is empty: there is nothing to play");
        return;
    }
    CheckScenesOfRooms(run);
    CheckRelicPieces(run);
    // The shuffle is replayed before the progress bar is checked, because the bar's groups must
    // also fill over the length it returns.
    const int shuffledLength = CheckShuffle(run);
    CheckProgressBar(run, shuffledLength);
    CheckTutorial(run);
}

} // namespace vz
