// house.txt: its exact form, what a damaged, unreadable or uneven file does, one record
// shared by every manager of the scene, and a kill during a save.
#include "game/village/BuildingScreenData.h"
#include "game/village/BuildingScreenDataManager.h"
#include "village/VillageFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Takes the three lists as they are, without checking that their lengths agree; entry i of each
// belongs to the same building.
BuildingScreenData Record(std::vector<int> indexes, std::vector<Vec3> positions, std::vector<Vec3> rotations) {
    BuildingScreenData d;
    d.BuildingIndexes = std::move(indexes);
    d.Positions = std::move(positions);
    d.Rotations = std::move(rotations);
    return d;
}

TEST(HouseFile, RecordsAreWrittenInTheirExactFormAndReadBackTheSame) {
    // Floats are written as the shortest decimal that gives the same float back, with ".0" on
    // whole numbers: 0.1f is "0.1", not the digits of its double, and -0.f keeps its sign as
    // "-0.0". An index may occur twice, since two buildings can be of one kind.
    const struct {
        const char* what;
        BuildingScreenData record;
        const char* text;
    } cases[] = {
        {"empty", {}, R"({"BuildingIndexes":[],"Positions":[],"Rotations":[]})"},
        {"one", Record({3}, {{1.5f, 0.f, -2.f}}, {{0.f, 90.f, 0.f}}),
         R"({"BuildingIndexes":[3],"Positions":[{"x":1.5,"y":0.0,"z":-2.0}],"Rotations":[{"x":0.0,"y":90.0,"z":0.0}]})"},
        {"one index twice, shortest floats", Record({7, 7}, {{0.1f, 0.f, 1e-7f}, {-0.f, 1234567.f, 3.25f}}, {{0.f, 359.9f, 0.f}, {0.f, -45.f, 0.f}}),
         R"({"BuildingIndexes":[7,7],"Positions":[{"x":0.1,"y":0.0,"z":1e-07},{"x":-0.0,"y":1234567.0,"z":3.25}],)"
         R"("Rotations":[{"x":0.0,"y":359.9,"z":0.0},{"x":0.0,"y":-45.0,"z":0.0}]})"},
        {"negative and large ids", Record({-1, 2147483647}, {{0.f, 0.f, 0.f}, {1.f, 2.f, 3.f}}, {{0.f, 0.f, 0.f}, {10.f, 20.f, 30.f}}),
         R"({"BuildingIndexes":[-1,2147483647],"Positions":[{"x":0.0,"y":0.0,"z":0.0},{"x":1.0,"y":2.0,"z":3.0}],)"
         R"("Rotations":[{"x":0.0,"y":0.0,"z":0.0},{"x":10.0,"y":20.0,"z":30.0}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.record.ToJson();
        EXPECT_EQ(text, c.text);
        // No space or line break anywhere; the file is one unbroken line.
        EXPECT_EQ(text.find_first_of(" \n\t\r"), std::string::npos);
        std::string problem;
        const auto back = BuildingScreenData::FromJson(text, problem);
        ASSERT_TRUE(back.has_value()) << problem;
        EXPECT_EQ(*back, c.record);
    }
}

TEST(HouseFile, TextThatIsNoVillageIsRefusedWithItsReason) {
    // The edges of what is read: 3.5 is no whole number, 4294967296 is 2^32 and does not fit 32
    // bits, and 1e39 is beyond the largest float (about 3.4e38), so it is refused and not read as
    // infinity. A number in quotes is not converted. Entries are counted from 0 in the reasons.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "not JSON"},
        {R"({"BuildingIndexes":[3],"Positions":[{"x":1)", "not JSON"},   // a write cut short
        {"[3,7]", "not a JSON object"},
        {R"({"BuildingIndexes":3})", "\"BuildingIndexes\" is not a list"},
        {R"({"BuildingIndexes":[3.5]})", "entry 0 of \"BuildingIndexes\" is not a whole number of 32 bits"},
        {R"({"BuildingIndexes":[1,4294967296]})", "entry 1 of \"BuildingIndexes\" is not a whole number of 32 bits"},
        {R"({"Positions":[{"x":1,"y":2}]})", "entry 0 of \"Positions\" is not an object of three numbers x, y and z"},
        {R"({"Rotations":[{"x":1,"y":2,"z":"3"}]})", "entry 0 of \"Rotations\" is not an object of three numbers x, y and z"},
        {R"({"Positions":[{"x":1e39,"y":0,"z":0}]})", "entry 0 of \"Positions\" is not an object of three numbers x, y and z"},
    };
    for (const auto& c : cases) {
        // Fresh for each text, so a reason left by the one before cannot pass for this one's.
        std::string problem;
        EXPECT_FALSE(BuildingScreenData::FromJson(c.text, problem).has_value()) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
    // Members missing read as empty lists, others are ignored, lists may differ in length.
    std::string problem;
    const auto odd = BuildingScreenData::FromJson(R"({"Positions":[{"x":1,"y":2,"z":3}],"Sectors":[1]})", problem);
    ASSERT_TRUE(odd.has_value()) << problem;
    EXPECT_TRUE(odd->BuildingIndexes.empty());
    EXPECT_EQ(odd->Positions.size(), 1u);
    EXPECT_FALSE(odd->ListsAgree());
    // The count is the length of the shortest list, here 0 of 0, 1 and 0, so a lone position makes
    // no building.
    EXPECT_EQ(odd->Count(), 0u);
}

// Adds nothing; it only gives the tests of the manager a suite of their own.
class HouseManager : public VillageFixture {};

TEST_F(HouseManager, NoFileIsTheErrorFileNotFoundAndAnEmptyVillageTheFirstBuildMakesTheFile) {
    Open(SceneJson());
    EXPECT_TRUE(log.Contains("File not found"));
    EXPECT_TRUE(Built().empty());
    // Opening an empty village only logs the error. The file comes with the first build, which
    // saves at once: it is read back right after the event.
    EXPECT_FALSE(Platform::Files().Exists(kHouse));
    BuildingGameEvents::OnBuildingBuildedNew(3, {4.f, 0.f, 6.f}, {0.f, 90.f, 0.f});
    EXPECT_EQ(House(), R"({"BuildingIndexes":[3],"Positions":[{"x":4.0,"y":0.0,"z":6.0}],"Rotations":[{"x":0.0,"y":90.0,"z":0.0}]})");
}

// A damaged file is moved aside before anything writes, so a build does not wipe the village
// it held; an older house.txt.bad gives way to it.
TEST_F(HouseManager, ADamagedFileIsKeptAsideBeforeTheFirstBuildAndTheVillageStartsEmpty) {
    // The first 60 characters only, as a write cut short would leave them.
    const std::string torn = kTwoBuildings.substr(0, 60);
    // Three ways to be no village: JSON that breaks off, whole JSON that is a list where an object
    // belongs, and a file one byte over the size limit.
    for (const std::string& damaged : {torn, std::string("[1,2,3]"), std::string(kMaxDataFileBytes + 1, ' ')}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        TearDown();
        SetUp();
        Platform::Files().WriteText("house.txt.bad", "an older damaged village");
        Platform::Files().WriteText(kHouse, damaged);
        Open(SceneJson());
        EXPECT_TRUE(Built().empty());
        EXPECT_TRUE(log.Contains("does not hold a village"));
        // Checked before the build, so the file must have been moved while the village opened and
        // not as part of the first save.
        EXPECT_FALSE(Platform::Files().Exists(kHouse));
        ASSERT_TRUE(Platform::Files().Exists("house.txt.bad"));
        if (damaged.size() <= kMaxDataFileBytes) {
            EXPECT_EQ(Platform::Files().ReadText("house.txt.bad"), damaged) << "the older one gave way";
        }
        BuildingGameEvents::OnBuildingBuildedNew(7, {-5.f, 0.f, 2.f}, {0.f, 0.f, 0.f});
        // Only the new building: nothing of the damaged text is carried over into the new record.
        EXPECT_EQ(House(), R"({"BuildingIndexes":[7],"Positions":[{"x":-5.0,"y":0.0,"z":2.0}],"Rotations":[{"x":0.0,"y":0.0,"z":0.0}]})");
    }
}

// The memory folder, with house.txt there but refused to every read.
class UnreadableHouse final : public IDataFolder {
public:
    // The two buildings are written through the inner folder, so the file is really there and only
    // its reading is refused.
    UnreadableHouse() : _inner(MakeMemoryDataFolder()) { _inner->WriteText(kHouse, kTwoBuildings); }
    const std::string& Path() const override { return _inner->Path(); }
    bool Exists(std::string_view n) const override { return _inner->Exists(n); }
    // Exists still says yes for the house file while this says it is unreadable. That is the
    // difference the manager must keep to: a file taken for missing would be written anew by the
    // next build, and the village in it lost.
    TextFile Read(std::string_view n) const override { return n == kHouse ? TextFile{FileRead::Unreadable, {}} : _inner->Read(n); }
    bool WriteText(std::string_view n, std::string_view text) override { return _inner->WriteText(n, text); }
    bool Delete(std::string_view n) override { return _inner->Delete(n); }
    bool Rename(std::string_view from, std::string_view to) override { return _inner->Rename(from, to); }
    // Looks past the refusal at what the inner folder really holds, so that a write or a move made
    // by the manager would show.
    std::string Held() const { return _inner->ReadText(kHouse).value_or(""); }

private:
    std::unique_ptr<IDataFolder> _inner;
};

TEST_F(HouseManager, AFileThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
    auto folder = std::make_unique<UnreadableHouse>();
    // Taken before the folder is handed over, since the unique_ptr is empty after the move.
    // Platform owns the object from then on, and the reference is good as long as it keeps it.
    UnreadableHouse& files = *folder;
    Platform::SetFiles(std::move(folder));
    Open(SceneJson());
    EXPECT_TRUE(log.Contains("house.txt cannot be read; it is left as it is"));
    BuildingGameEvents::OnBuildingBuildedNew(3, {4.f, 0.f, 6.f}, {0.f, 0.f, 0.f});
    EXPECT_EQ(Built().size(), 1u) << "the building stands for this visit";
    EXPECT_EQ(files.Held(), kTwoBuildings);
    EXPECT_FALSE(files.Exists("house.txt.bad"));
    // The refusal outlasts the build: the new building is in the scene, but the manager still
    // declines to save.
    EXPECT_TRUE(Get<BuildingScreenDataManager>("Village").SaveRefused());
}

// Only files this game writes promise lists of one length.
TEST_F(HouseManager, UnevenListsRestoreTheirCommonPrefixAndStayUntilTheNextSave) {
    // Three indexes, two positions and three rotations, so only the first two entries are
    // complete. The numbers are written as 1 and not as 1.0, so even a rewrite of the same values
    // would change the text and be noticed.
    const std::string uneven =
        R"({"BuildingIndexes":[3,7,7],"Positions":[{"x":1,"y":0,"z":2},{"x":-4,"y":0,"z":5.5}],"Rotations":[{"x":0,"y":90,"z":0},{"x":0,"y":0,"z":0},{"x":0,"y":0,"z":0}]})";
    Platform::Files().WriteText(kHouse, uneven);
    Open(SceneJson());
    ASSERT_EQ(Built().size(), 3u) << "building 3, and building 7 of both its entries";
    EXPECT_TRUE(log.Contains("holds 3 building indexes, 2 positions and 3 rotations; the first 2 buildings are restored"));
    EXPECT_EQ(House(), uneven) << "left as it is";
    // The new building joins the record as cut to its common prefix, 3 and 7, which gives 3, 7, 9.
    // Had the third index stayed, 9 would have been paired with the wrong place.
    BuildingGameEvents::OnBuildingBuildedNew(9, {0.f, 0.f, -3.f}, {0.f, 180.f, 0.f});
    std::string problem;
    const auto saved = BuildingScreenData::FromJson(House(), problem);
    ASSERT_TRUE(saved.has_value()) << problem;
    EXPECT_TRUE(saved->ListsAgree());
    EXPECT_THAT(saved->BuildingIndexes, ElementsAre(3, 7, 9));
}

// The sector loader and the village each hold a manager of house.txt: a sector unlocked
// after a build must not write the record the loader read at the start over the build.
TEST_F(HouseManager, EveryManagerOfTheFileSharesOneRecordSoNoSaveGoesBackInTime) {
    Platform::Files().WriteText(kHouse, kTwoBuildings);
    // The loader object carries a manager of its own, apart from the village's, and its
    // "_dataManager" field points at that one.
    Open(SceneJson(R"({"name": "Loader", "id": "loader", "components": [{"type": "BuildingScreenDataManager"},
        {"type": "BuildingLoader", "_dataManager": "loader:BuildingScreenDataManager"}]},
      {"name": "Catalogue", "components": [{"type": "Buildings"}]},)"));
    BuildingGameEvents::OnBuildingBuildedNew(9, {0.f, 0.f, -3.f}, {0.f, 180.f, 0.f});
    // This saves through the loader's side. With a record of its own, read when the file held 3
    // and 7, it would write those two back and lose the 9 built a line earlier.
    BuildingLoader::Instance->AddSectorIndexes(2);
    std::string problem;
    const auto saved = BuildingScreenData::FromJson(House(), problem);
    ASSERT_TRUE(saved.has_value()) << problem;
    EXPECT_THAT(saved->BuildingIndexes, ElementsAre(3, 7, 9));
    EXPECT_EQ(log.Count("File not found"), 0);
}

// The game killed at random moments while it saves the village over and over: the file is
// always the old village or the new one, whole, and reads as a village.
TEST(HouseFileKill, AKillDuringASaveLeavesTheOldOrTheNewFileNeverATornOne) {
    namespace fs = std::filesystem;
    // The process id in the name keeps runs that go on side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("vz-house-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    BuildingScreenData small = Record({3}, {{1.f, 0.f, 2.f}}, {{0.f, 0.f, 0.f}});
    // The 2001 buildings make one of the two texts long, so its writing takes time in which a kill
    // can fall, and the two can be told apart at a glance by size.
    BuildingScreenData big = small;
    for (int i = 0; i < 2000; ++i) big.Append(i, {float(i), 0.f, float(-i)}, {0.f, float(i % 360), 0.f});
    const std::string a = small.ToJson(), b = big.ToJson();
    {
        auto folder = OpenDataFolder(dir.string());
        // The old file is in place before the first child starts, so even a child killed before it
        // wrote anything leaves a whole village behind.
        ASSERT_TRUE(folder->WriteText(kHouse, a));
    }
    // A fixed seed, so the waits are the same in every run; where in a save the kill lands still
    // depends on the machine.
    std::mt19937 moments(7);
    int killedMidway = 0;
    for (int run = 0; run < 24; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child opens the folder for itself and never leaves the loop, so it cannot run on
        // into the checks below; only the kill ends it. It starts with the big text, as i = 0
        // picks b, and then takes turns.
        if (child == 0) {
            auto folder = OpenDataFolder(dir.string());
            for (int i = 0;; ++i) folder->WriteText(kHouse, i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 4000)(moments)));
        // SIGKILL cannot be caught, so no destructor or other tidying runs in the child, as when a
        // process is cut off in the middle of a write.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes any more while the file is
        // read, and no dead process is left over.
        waitpid(child, &status, 0);
        auto folder = OpenDataFolder(dir.string());   // removes a temporary file the kill left
        // A file that is gone reads as "<missing>", which matches neither text, so losing the
        // village fails the check just as a torn one does.
        const std::string text = folder->ReadText(kHouse).value_or("<missing>");
        EXPECT_TRUE(text == a || text == b) << "run " << run << ": " << text.size() << " bytes";
        std::string problem;
        EXPECT_TRUE(BuildingScreenData::FromJson(text, problem).has_value()) << problem;
        // Counts the runs that ended with the big text in place. It is only recorded and not
        // checked, because the share depends on timing.
        killedMidway += text == b;
    }
    RecordProperty("new_file_found", killedMidway);
    fs::remove_all(dir);
}

} // namespace
} // namespace vz::test
