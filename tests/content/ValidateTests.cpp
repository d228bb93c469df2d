// `vezer validate` over the shipped content, and a table of broken cases, each the shipped
// content with one change (or, for the menu data not shipped yet, one small file added),
// showing that its rule catches the break and names the scene, the object and the rule.
#include "app/validate/Validate.h"
#include "engine/content/Content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Validates the shipped content as it stands, then again with one change at a time, and compares
// the findings with the lines expected. For a changed case, the parameterised test loads the
// content, replaces the first match of the case's text or adds one small template, validates a
// single room and looks up the rule and its message. Short helpers build the JSON that the larger
// cases splice in. The last test runs the built program through a shell and reads its exit status
// and output. Findings are compared as plain strings, so a failed match prints the lines
// themselves.
std::vector<std::string> Lines(const ValidationReport& report) {
    std::vector<std::string> lines;
    for (const ValidationFinding& f : report.Findings()) lines.push_back(f.Line());
    return lines;
}

// The shipped content keeps every rule: among them, the progress bar's three slots divide both
// the 33 rooms and the shuffled order of 30.
TEST(Validate, TheShippedContentKeepsEveryRule) {
    const ValidationReport report = ValidateContent(Content::FromFolder(VZ_TEST_CONTENT_DIR));
    // ElementsAre() with no arguments matches an empty list only, and a failure prints each line
    // that was found.
    EXPECT_THAT(Lines(report), ElementsAre());
    // Every rule finds its objects in the shipped content: the wheel's rewards too.
    EXPECT_THAT(report.AbsentNotes(), IsEmpty());
}

// Scene and Template choose where the text to edit is fetched from and put back; Added skips the
// search, so `from` goes unused there.
enum class In { Scene, Template, Added };

// One break: in file `file` (a scene or template of the shipped content) the text `from`
// becomes `to`; or, with In::Added, `to` is a template of its own named `file`. `says` is
// part of the line the rule gives; empty: the rule holds (the case shows what keeps it).
struct Broken {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    In in;
    const char* file;
    // Only the first match is replaced, so the text must be long enough to reach the intended
    // object first.
    const char* from;
    // A string that owns its text, because several cases build it by joining temporaries that are
    // gone once the table is initialised.
    std::string to;
    const char* rule;
    const char* says;
    // The cases in the table leave this at 1; the one that edits Room1_Jungle_3 still belongs to
    // room 1.
    int room = 1;   // the room whose scenes are played
};

// googletest finds this by argument-dependent lookup and prints the case's name; otherwise it
// would dump the struct's bytes.
std::ostream& operator<<(std::ostream& os, const Broken& b) { return os << b.name; }

// Nine hunters (or one) far behind the start, shooting away from the room.
std::string Hunters(int count, const std::string& set = "{}") {
    std::string out;
    // Hunter i stands at x = i * 8, so nine of them are Hunter0 at 0 to Hunter8 at 64, each with
    // its own name and place.
    for (int i = 0; i < count; ++i)
        out += R"({"template": "HunterTrap", "name": "Hunter)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i * 8) +
               R"(, 0, -40], "rotation": [0, 180, 0], "set": )" + set + "},";
    // Each object ends in a comma, so the text fits only where another child follows it, as it
    // does right after the opening bracket of the Traps list.
    return out;
}
// Serves as the text to find and as the start of its replacement, which puts the new traps first
// in the list. The table keeps a pointer into this string, so it must stay defined above the table
// and unchanged.
const std::string kTraps = R"({"name": "Traps", "children": [)";
// Stops right after "set":, so a case appends the overrides and then closes the object: "{}},"
// means no overrides, end of object, comma.
const std::string kArrow = R"({"template": "ArrowTrap", "name": "ArrowX", "position": [0, 0, -40], "rotation": [0, 180, 0], "set": )";

// Makes one reward per chance, alike but for the chance, so only the count and the sum vary. 25,
// 10, 20, 12, 5, 18, 10 add up to 100 but are seven, so the count alone is wrong; eight tens are
// the right count but make 80.
std::string Rewards(const std::vector<int>& chances) {
    std::string list;
    for (std::size_t i = 0; i < chances.size(); ++i)
        list += std::string(i ? ", " : "") + R"({"RewardType": "COINS", "Ammount": 100, "Chance": )" + std::to_string(chances[i]) + "}";
    return R"({"name": "Wheel", "components": [{"type": "SpinningWheel", "_listOfReward": [)" + list + "]}]}";
}
// Two sibling buttons that differ at most in their names: equal names break the rule, and
// different ones keep it.
std::string Slots(const char* first, const char* second) {
    // The first literal is made a std::string because two char pointers cannot be joined with +.
    return std::string(R"({"name": "Strip", "children": [{"name": ")") + first + R"(", "components": [{"type": "SectorButtonNew"}]},
        {"name": ")" + second + R"(", "components": [{"type": "SectorButtonNew"}]}]})";
}

// Cases with an empty `says` sit beside a broken twin, and the difference between the two is what
// the rule depends on, such as the Backstop behind the arrows. Some numbers, traced: turning one
// icon2 entry into three makes 3 slots 5, and 33 rooms leave 3 in the last group, so 2 slots stay
// empty. A checkpoint moved from x -1 to -1.05 is within the 0.1 limit yet still reported as
// beside its point, while -1.5 is 0.50 away. 1e39 is valid JSON but exceeds the largest float,
// about 3.4e38.
const Broken kBroken[] = {
    {"NoStartMarker", In::Scene, "Room1_Jungle_1", R"({"template": "StartMarker"},)", "", "start-marker",
     "[start-marker] Room1_Jungle_1: has 0 start markers"},
    {"NoPathPoints", In::Scene, "Room1_Jungle_1", R"({"name": "Path", "children": [)", R"({"name": "Path", "active": false, "children": [)",
     "path-points", "[path-points] Room1_Jungle_1: has 0 path points; a walk needs at least two"},
    {"StartOffTheOrigin", In::Scene, "Room1_Jungle_1", R"({"template": "StartMarker"},)", R"({"template": "StartMarker", "position": [0, 0, 1]},)",
     "origin", "[origin] Room1_Jungle_1: StartMarker: the start marker stands at (0.00, 0.00, 1.00), not at the world origin"},
    {"TwoPointsAsNear", In::Scene, "Room1_Jungle_1", R"({"template": "PathPointJungle", "name": "P01",)",
     R"({"template": "PathPointJungle", "name": "PX", "position": [1, 0, 3]}, {"template": "PathPointJungle", "name": "P01",)", "nearest-next",
     "[nearest-next] Room1_Jungle_1: P03: the next point"},
    {"PointsTooClose", In::Scene, "Room1_Jungle_1", R"("name": "P01", "position": [0, 0, 1]})", R"("name": "P01", "position": [0, 0, 0.15]})",
     "point-spacing", "[point-spacing] Room1_Jungle_1: P00: it and P01 are 0.15 apart, not more than 0.2"},
    {"CheckpointBesideItsPoint", In::Scene, "Room1_Jungle_1", R"("name": "Checkpoint1", "position": [-1, 0, 5]})",
     R"("name": "Checkpoint1", "position": [-1.05, 0, 5]})", "checkpoints",
     "[checkpoints] Room1_Jungle_1: Checkpoint1: the checkpoint lies 0.050 beside path point P06, not on it"},
    {"CheckpointOffThePath", In::Scene, "Room1_Jungle_1", R"("name": "Checkpoint1", "position": [-1, 0, 5]})",
     R"("name": "Checkpoint1", "position": [-1.5, 0, 5]})", "checkpoints",
     "[checkpoints] Room1_Jungle_1: Checkpoint1: the checkpoint lies 0.50 from the nearest path point P06, more than 0.1"},
    {"NoCheckpoint", In::Scene, "Room1_Jungle_1", R"({"name": "Checkpoints", "children": [)",
     R"({"name": "Checkpoints", "active": false, "children": [)", "checkpoints", "[checkpoints] Room1_Jungle_1: has no checkpoint"},
    {"ExitOnTheDefaultLayer", In::Template, "Exit", R"("name": "Exit", "layer": 9,)", R"("name": "Exit", "layer": 0,)", "exit-layer",
     "[exit-layer] Room1_Jungle_1: Exit: the exit's layer 0 reports contacts with 30 other layers too (0, 1, 2, 3, …)"},
    {"NoRelicChest", In::Scene, "Room1_Jungle_1", R"({"template": "RelicChest", "position": [0.4, 0, 20.5]},)", "", "relic-chest",
     "[relic-chest] Room1_Jungle_1: has 0 relic chests"},
    {"HunterAimingAtItsPosts", In::Scene, "Room1_Jungle_1", kTraps.c_str(), kTraps + Hunters(1), "hunter-aim", ""},
    {"HunterAimingAtAMissingPost", In::Scene, "Room1_Jungle_1", kTraps.c_str(), kTraps + Hunters(1, R"({"PostMiddle": {"active": false}})"),
     "hunter-aim", "[hunter-aim] Room1_Jungle_1: Hunter0: its aim at PostMiddle meets nothing on layer 8"},
    {"AHunterWithNoDirection", In::Scene, "Room1_Jungle_1", kTraps.c_str(), kTraps + Hunters(1, R"({":TrapHunter": {"_directionForShoot": []}})"),
     "quiet-scene", "[quiet-scene] Room1_Jungle_1: the scene logs: TrapHunter Hunter0: none of its targets lies in the directions it shoots"},
    {"ArrowsAtTheirBoard", In::Scene, "Room1_Jungle_1", kTraps.c_str(), kTraps + kArrow + "{}},", "arrow-wall", ""},
    {"ArrowsAtNoWall", In::Scene, "Room1_Jungle_1", kTraps.c_str(), kTraps + kArrow + R"({"Backstop": {"active": false}}},)", "arrow-wall",
     "[arrow-wall] Room1_Jungle_1: ArrowX: muzzle 0 shoots at no Wall"},
    {"ASpikeOffItsMarkedPoint", In::Scene, "Room1_Jungle_3", R"("name": "Spike2", "position": [-2, 0, 14])",
     R"("name": "Spike2", "position": [-2, 0, 15])", "trap-reach", "[trap-reach] Room1_Jungle_3: Spike2 marks P17, which is not on the trap-zone layer"},
    {"NineHuntersForEightFlashes", In::Scene, "Room1_Jungle_1", kTraps.c_str(), kTraps + Hunters(9), "pool-size",
     "[pool-size] Room1_Jungle_1: TrapShoot: the scene's traps can have 9 of these out at once and the pool holds 8"},
    {"APoolTheGameDrawsFromEmpty", In::Scene, "LoadingScene", R"("Template": "EnvironmentEffect", "Size": 8)",
     R"("Template": "EnvironmentEffect", "Size": 0)", "pool-size", "[pool-size] LoadingScene: EnvironmentEffect: the game draws effects from this pool"},
    {"TutorialStartingElsewhere", In::Template, "InGameCanvas", R"("_sceneName": "Room0_Jungle_1")", R"("_sceneName": "Room0_Jungle_9")",
     "tutorial", "[tutorial] InGameCanvas: TutorialScreen: its first entry names Room0_Jungle_9, not room 0's first scene Room0_Jungle_1"},
    {"ARoomOfTwoScenes", In::Template, "Sequencing", R"(["Room1_Jungle_1", "Room1_Jungle_2", "Room1_Jungle_3"])",
     R"(["Room1_Jungle_1", "Room1_Jungle_2"])", "relic-pieces", "[relic-pieces] Sequencing: room 1: has 2 scenes and the victory screen"},
    {"TooFewSnowRoomsForTheTenthPass", In::Template, "Sequencing", R"("NORTHERN_CROWN_RELIC", "Chapter": "SNOW")",
     R"("NORTHERN_CROWN_RELIC", "Chapter": "JUNGLE")", "shuffle",
     "[shuffle] Sequencing: ScenesInGames: pass 10 of the shuffled replay needs a SNOW room and none is left: the order would end after 29 "
     "rooms"},
    {"ABarOfFiveSlots", In::Template, "ProgresBar", R"("icon2:Image")", R"("icon2:Image", "icon2:Image", "icon2:Image")", "progress-bar",
     "[progress-bar] ProgresBar: ProgresBar: 5 slots do not divide the room list of 33 rooms: its last group would show 2 empty slots"},
    {"NoRoomList", In::Template, "Sequencing", R"("_scenesForSingleGame")", R"("_roomsMisspelt")", "room-list",
     "[room-list] LoadingScene: there is no room list"},
    {"AMissingTemplate", In::Scene, "Room1_Jungle_1", R"({"template": "RelicChest",)", R"({"template": "RelicChestGone",)", "references",
     "RelicChestGone"},
    {"ARequiredObjectMisspelt", In::Scene, "LoadingScene", R"("CoinManager", "PlayerControlManager")", R"("CoinManagr", "PlayerControlManager")",
     "references", "[references] LoadingScene: RoomObjects: the required object \"CoinManagr\" is no template"},
    {"ASceneThatIsNotJson", In::Scene, "Room1_Jungle_1", R"({"objects": [)", R"({"objects": [[)", "references", "[references] Room1_Jungle_1: "},
    {"ALoadingSceneThatIsNotJson", In::Scene, "LoadingScene", R"({ "name": "Pools")", R"({ "name": "Pools" "")", "services",
     "[services] LoadingScene: the loading scene is missing or not JSON"},
    {"APointBeyondTheFloats", In::Scene, "Room1_Jungle_1", R"("name": "P05", "position": [-1, 0, 4]})", R"("name": "P05", "position": [-1, 0, 1e39]})",
     "finite", "[finite] Room1_Jungle_1: P05: the path point's position is not a finite number"},
    {"TwoSlotsOfOneName", In::Added, "StripTest", "", Slots("Slot_A", "Slot_A"), "village-slots",
     "[village-slots] StripTest: Slot_A: 2 village buttons share the name: building one marks them all"},
    {"SlotsOfTheirOwnNames", In::Added, "StripTest", "", Slots("Slot_A", "Slot_B"), "village-slots", ""},
    {"AWheelOfSevenRewards", In::Added, "WheelTest", "", Rewards({25, 10, 20, 12, 5, 18, 10}), "wheel-rewards",
     "[wheel-rewards] WheelTest: SpinningWheel: it has 7 rewards for its 8 slots"},
    {"AWheelWhoseChancesMakeEighty", In::Added, "WheelTest", "", Rewards({10, 10, 10, 10, 10, 10, 10, 10}), "wheel-rewards",
     "[wheel-rewards] WheelTest: SpinningWheel: its chances add up to 80, not 100"},
    {"AWheelOfEightRewardsMakingAHundred", In::Added, "WheelTest", "", Rewards({25, 10, 20, 12, 5, 18, 7, 3}), "wheel-rewards", ""},
#if __has_include("game/core/GameKeys.h")
    {"ASlotNamedLikeAGameKey", In::Added, "StripTest", "", Slots("Slot_A", "CoinsCollected"), "village-slots",
     "[village-slots] StripTest: CoinsCollected: the button's name is a key the game keeps a value of its own under"},
#endif
};

// Holds no state: each case loads its own content, so one case's break cannot reach the next.
class ValidateBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(ValidateBroken, TheRuleCatchesItsBreakNamingTheSceneAndTheObject) {
    const Broken& b = GetParam();
    std::unique_ptr<Content> content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
    if (b.in == In::Added) {
        // Here `to` is the whole template, so there is nothing to search or replace.
        content->AddTemplate(b.file, b.to);
    } else {
        // The edit is made on this local string and reaches the content only when it is added
        // again below under the same name.
        std::optional<std::string> text = b.in == In::Scene ? content->SceneText(b.file) : content->TemplateText(b.file);
        // An ASSERT, not an EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(text) << b.file;
        const std::size_t at = text->find(b.from);
        // Catches a case gone stale after the shipped content was edited. Without it, replace() at
        // npos would throw std::out_of_range and not say which text is gone.
        ASSERT_NE(at, std::string::npos) << "the shipped " << b.file << " no longer holds " << b.from;
        // The string_view measures the C string's length; an empty `to` simply deletes the match.
        text->replace(at, std::string_view(b.from).size(), b.to);
        if (b.in == In::Scene) content->AddScene(b.file, *text);
        else content->AddTemplate(b.file, *text);
    }
    // The content is handed over here, so nothing below may use it; the checks read the report
    // alone.
    const ValidationReport report = ValidateContent(std::move(content), {.onlyRoom = b.room});
    const std::vector<std::string> lines = Lines(report);
    // `says` is a pointer and "" is not null, so emptiness has to be tested on the text.
    if (std::string_view(b.says).empty()) {
        // Only the case's own rule must hold; a finding of another rule does not fail the case.
        EXPECT_FALSE(report.Breaks(b.rule)) << ::testing::PrintToString(lines);
        return;
    }
    EXPECT_TRUE(report.Breaks(b.rule)) << ::testing::PrintToString(lines);
    // One matching line is enough, since a single break may upset several rules. The rule's id is
    // checked separately above because some `says` texts, such as RelicChestGone, do not contain
    // it.
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr(b.says)));
}

// Names each test after its case, so one case can be picked with a filter ending in, say,
// NoStartMarker.
INSTANTIATE_TEST_SUITE_P(Cases, ValidateBroken, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// The command: its exit status and its lines.
struct Command {
    // Stays -1 when the command could not be started, and is set to -1 when it did not exit
    // normally, so neither passes for a real exit status.
    int status = -1;
    std::string out;
};
Command RunValidateCommand(const std::string& args) {
    Command c;
    // The pipe carries standard output only, so 2>&1 adds the error stream and the tests can match
    // a message on either one.
    FILE* pipe = popen((std::string(VZ_TEST_BIN_DIR) + "/vezer validate " + args + " 2>&1").c_str(), "r");
    if (!pipe) return c;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) c.out.append(buffer, n);
    // Waits for the command to end. The loop above has read the pipe to its end by then, so the
    // command cannot be left blocked on a full pipe.
    const int raw = pclose(pipe);
    // pclose gives a wait status, not the exit code: on Linux an exit with 1 arrives as 256, and
    // WEXITSTATUS turns it back into 1.
    c.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return c;
}

TEST(ValidateCommand, PrintsEachBreakAndExitsWithOneOrTellsAFolderThatIsNoContent) {
    const Command shipped = RunValidateCommand(std::string("--content ") + VZ_TEST_CONTENT_DIR);
    EXPECT_EQ(shipped.status, 0);
    EXPECT_THAT(shipped.out, HasSubstr("every rule holds"));
    const Command missing = RunValidateCommand("--content /nonexistent-vezer-content");
    // A folder that cannot be used must end in an ordinary exit with 1; a crash would show as
    // another status.
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.out, HasSubstr("vezer: validate:"));
}

} // namespace
} // namespace vz::test
