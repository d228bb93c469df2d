// Saving a pipe layout (the authoring step): the board's layout into the content folder's
// "PipePuzzleVariantsJson", only under a plain file name; and `vezer pipe-save`.
#include "PuzzleFixture.h"

#include "app/runner/PipeSave.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, so comparing two results compares the files byte for
// byte. A file that cannot be opened reads as empty text, with no error here.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A content folder of the shipped templates, assets and catalogues with resources of its own.
class TempContent {
public:
    // The process id keeps test processes that run side by side apart, and the first remove_all
    // clears what an earlier process with the same id left. Two of these alive in one process
    // would share the folder.
    TempContent() : _dir(fs::temp_directory_path() / ("vezer-pipe-save-" + std::to_string(::getpid()))) {
        fs::remove_all(_dir);
        fs::create_directories(_dir / "resources");
        // The shipped parts are linked, not copied. "resources" is a real folder, so a save lands
        // here and not in the shipped content. remove_all deletes the links themselves and leaves
        // their targets alone.
        for (const char* part : {"templates", "assets", "catalogs"}) fs::create_directory_symlink(fs::path(VZ_TEST_CONTENT_DIR) / part, _dir / part);
    }
    ~TempContent() { fs::remove_all(_dir); }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;
    const fs::path& Dir() const { return _dir; }
    fs::path Variants() const { return _dir / "resources" / "PipePuzzleVariantsJson"; }
    // Bare names of files and folders at any depth, each folder before what it holds. A missing
    // "resources" gives an empty list, as the error code keeps the iterator from throwing.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& f : fs::recursive_directory_iterator(_dir / "resources", ec)) out.push_back(f.path().filename().string());
        return out;
    }

private:
    fs::path _dir;
};

class PipeSave : public PuzzleFixture {
protected:
    // The base comes first because it sets `content` to the shipped folder, which is then
    // replaced. The resources the base gave the platform stay the shipped ones.
    void SetUp() override {
        PuzzleFixture::SetUp();
        temp = std::make_unique<TempContent>();
        content = Content::FromFolder(temp->Dir().string());
    }
    // The folder goes last, so it still exists while the base tears down.
    void TearDown() override {
        PuzzleFixture::TearDown();
        temp.reset();
    }
    std::unique_ptr<TempContent> temp;
};

TEST_F(PipeSave, TheSketchBoardSavesTheShippedLayoutItWasDrawnFrom) {
    Start();
    auto* group = Objects::Spawn(runtime->GetContent().FindTemplate("PipeBoardSketch"))->GetComponent<PuzzleCubesGroup>();
    ASSERT_NE(group, nullptr);
    group->SetFileName("Sketch");
    ASSERT_TRUE(group->SaveToFile());
    // The whole text is compared, so the order of the pieces and the formatting must match too.
    EXPECT_EQ(ReadFile(temp->Variants() / "Sketch.json"),
              ReadFile(fs::path(VZ_TEST_CONTENT_DIR) / "resources" / "PipePuzzleVariantsJson" / "PipeVariant01.json"));
}

TEST_F(PipeSave, OnlyAPlainFileNameIsWritten) {
    Start();
    auto* group = Objects::Spawn(runtime->GetContent().FindTemplate("PipeBoardSketch"))->GetComponent<PuzzleCubesGroup>();
    // Both kinds of slash are refused, although a backslash is an ordinary character in a file
    // name on POSIX systems.
    for (const char* name : {"", ".", "..", "../Escape", "a/b", "/tmp/Escape", "a\\b", "..\\Escape"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so the message must come from this refusal and not from the one
        // before.
        log.Clear();
        group->SetFileName(name);
        EXPECT_FALSE(group->SaveToFile());
        EXPECT_TRUE(log.Contains("is not a plain file name; the layout was not saved"));
    }
    // Files() lists folders too, so a refused save must not even create "PipePuzzleVariantsJson".
    EXPECT_THAT(temp->Files(), ::testing::IsEmpty());
    // One level above "resources", where Files() does not look.
    EXPECT_FALSE(fs::exists(temp->Dir() / "Escape.json"));
    EXPECT_EQ(vz::SavePipeLayout(temp->Dir().string(), "PipeBoardSketch", "../Escape"), 2);
    EXPECT_THAT(temp->Files(), ::testing::IsEmpty());
}

// A board built from a layout file in play holds its pieces inside "ParentObject", turned
// or not: its turnable pieces save at the angles the layout gave them. (Its valve cells do
// not count as holding a turnable piece, so they are not saved; a sketch board marks them.)
TEST_F(PipeSave, ABoardBuiltFromALayoutSavesItsTurnablePiecesAtTheirOwnAnglesEvenScrambled) {
    const std::string layout = ReadFile(fs::path(VZ_TEST_CONTENT_DIR) / "resources" / "PipePuzzleVariantsJson" / "PipeVariant04.json");
    OnlyLayout(layout);
    StartPuzzles();
    Open("PipePuzzleScreen");
    // Two cells stand away from their right angle, so a save of the angles shown on screen would
    // differ from the layout.
    ASSERT_EQ(WrongCells().size(), 2u);
    Board().SetFileName("Again");
    ASSERT_TRUE(Board().SaveToFile());
    std::string problem;
    auto expected = *PipeLayout::Parse(layout, "shipped", problem);
    // Valves leave the expected list, and Write() then formats it as the save does, so the texts
    // can be compared directly.
    std::erase_if(expected, [](const PipeData& p) { return p.Type == PipeType::VALVE; });
    EXPECT_EQ(ReadFile(temp->Variants() / "Again.json"), PipeLayout::Write(expected));
}

TEST_F(PipeSave, ContentWithoutAFolderHasNowhereToSave) {
    content = std::make_unique<Content>();
    // "X" is a plain name, so only the lack of a folder can cause the refusal.
    content->AddTemplate("Board", R"({"name": "Board", "components": [{"type": "PuzzleCubesGroup", "_fileName": "X"}]})");
    Start();
    auto* group = Objects::Spawn(runtime->GetContent().FindTemplate("Board"))->GetComponent<PuzzleCubesGroup>();
    EXPECT_FALSE(group->SaveToFile());
    EXPECT_TRUE(log.Contains("the content has no folder to save the layout into"));
}

TEST(PipeSaveCommand, TheRunnerWritesTheLayoutIntoTheContentFolderAndRefusesWhatItCannotDo) {
    TempContent temp;
    auto run = [&](const std::string& args) {
        const int status = std::system((std::string(VZ_TEST_BIN_DIR) + "/vezer " + args + " >/dev/null 2>&1").c_str());
        // The exit code of the runner, or -1 when it was ended by a signal, which matches none of
        // the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string at = " --content " + temp.Dir().string();
    EXPECT_EQ(run("pipe-save PipeBoardSketch Drawn" + at), 0);
    EXPECT_EQ(ReadFile(temp.Variants() / "Drawn.json"),
              ReadFile(fs::path(VZ_TEST_CONTENT_DIR) / "resources" / "PipePuzzleVariantsJson" / "PipeVariant01.json"));
    EXPECT_EQ(run("pipe-save NoSuchBoard Drawn2" + at), 2);
    EXPECT_EQ(run("pipe-save LockTapArea Drawn4" + at), 1);   // no board in it
    // `at` begins with the option, so the folder's path must not be taken for the missing name.
    EXPECT_EQ(run("pipe-save PipeBoardSketch" + at), 2);       // no name
    EXPECT_EQ(run("pipe-save PipeBoardSketch sub/Drawn5" + at), 2);
    // One folder and one file: the four refused runs left nothing behind.
    EXPECT_THAT(temp.Files(), ::testing::ElementsAre("PipePuzzleVariantsJson", "Drawn.json"));
}

} // namespace
} // namespace vz::test
