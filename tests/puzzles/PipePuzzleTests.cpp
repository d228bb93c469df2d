// The pipe puzzle spawned from the shipped "PipePuzzleScreen": the layouts it picks, the
// start scramble, a cell's turn and judgement, the solve, the tutorial board and the skip.
#include "PuzzleFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A test puts its own layouts in place if it needs them, opens the screen, and then turns cells
// until the board is solved or presses the skip. Layouts and the random seed have to be set before
// OpenPipe, because the board is already laid out and scrambled when it returns. Either ending
// closes the screen and must leave exactly one "PuzzleFinish" and one "ReachNextlevel" in the
// journal.
class PipePuzzle : public PuzzleFixture {
protected:
    void OpenPipe(bool adLoaded = true) {
        StartPuzzles(adLoaded);
        Open("PipePuzzleScreen");
        ASSERT_TRUE(RotatePuzzleScreen::Instance);
        ASSERT_NE(PipeScreen().Board(), nullptr);
    }
    // Pieces under a cell's "ParentObject".
    int PiecesIn(int cell) { return Cell(cell).ParentObject()->ChildCount(); }
    std::string TopText() { return Find("Title").GetComponent<Text>()->GetText(); }
    // A turnable cell the scramble left right.
    PuzzleCube* RightCell() {
        // Takes the first right piece in the board's order, or returns null when there is none, so
        // callers assert on the result. With four pieces, two of them scrambled, there are two to
        // find.
        for (const auto& c : Board().ActiveCubes())
            if (c->CorrectAngle()) return c.Get();
        return nullptr;
    }
};

// Builds a layout of upright straight pieces in cells 0 to count - 1. A count of 0 gives "[]", and
// more than 20 would name cells the board does not have.
std::string Straights(int count) {
    std::string out = "[";
    // The first placeholder is the separator, left empty for the first element so that the array
    // has no leading comma; the doubled braces come out as literal ones.
    for (int i = 0; i < count; ++i) out += fmt::format("{}{{\"PipeIndex\": {}, \"Type\": 0, \"Rotation_Z\": 0}}", i ? ", " : "", i);
    return out + "]";
}

TEST(PipeJudging, TheAngleIsRoundedDownToAQuarterAfterHalfADegreeOfTolerance) {
    // Each result equals adding 0.5, rounding down to a multiple of 90 and wrapping into 0 to 270.
    // So 89.4 becomes 89.9 and is judged 0, 89.6 becomes 90.1 and is judged 90, and 359.9999
    // passes 360 and wraps to 0. Negative angles count from the other side: -90 is 270.
    const std::pair<float, int> cases[] = {
        {0.f, 0},       {90.f, 90},      {180.f, 180},    {270.f, 270},   {360.f, 0},    {44.9f, 0},   {89.f, 0},
        {89.4f, 0},     {89.6f, 90},     {89.9999f, 90},  {179.4f, 90},   {179.6f, 180}, {269.99f, 270},
        {359.9999f, 0}, {359.4f, 270},   {-90.f, 270},    {-0.0001f, 0},  {450.f, 90},   {720.f, 0},
    };
    for (const auto& [angle, judged] : cases) EXPECT_EQ(PuzzleCube::RoundedAngle(angle), judged) << angle;
    // NaN belongs to no quarter; it must still give a defined answer, which is 0.
    EXPECT_EQ(PuzzleCube::RoundedAngle(std::nanf("")), 0);
}

TEST_F(PipePuzzle, TheLayoutIsOneOfTheShippedFilesButNeverTheFirst) {
    const std::vector<std::string> shipped = PipeLayout::LoadVariants();
    ASSERT_GE(shipped.size(), 6u);
    std::map<std::string, int> picked;
    // Forty seeds give every layout but the first a chance to come up. The seed is set before the
    // screen opens because the layout is chosen during opening.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TearDown();
        SetUp();
        Random::Seed(seed);
        OpenPipe();
        ++picked[PipeScreen().PipePuzzleJSON()];
    }
    EXPECT_EQ(picked.count(shipped.front()), 0u);
    // On a map, count only says whether the key is there, 0 or 1. A layout picked many times still
    // gives 1 here.
    for (std::size_t i = 1; i < shipped.size(); ++i) EXPECT_EQ(picked.count(shipped[i]), 1u) << "layout " << i << " never came";
}

// Every shipped layout is solvable as laid out: pieces only on the board's cells, every
// turnable piece right at its own angle, each valve at the end of a pipe.
TEST_F(PipePuzzle, EveryShippedLayoutUsesTheBoardsCellsOnceWithStraightCurveAndValvePieces) {
    std::string problem;
    int withValves = 0;
    for (const std::string& text : PipeLayout::LoadVariants()) {
        const auto pieces = PipeLayout::Parse(text, "shipped", problem);
        ASSERT_TRUE(pieces) << problem;
        std::set<int> cells;
        std::map<PipeType, int> kinds;
        for (const PipeData& p : *pieces) {
            EXPECT_GE(p.PipeIndex, 0);
            EXPECT_LT(p.PipeIndex, 20);
            // insert reports false in second when the cell is already in the set, which is how a
            // cell used twice is caught.
            EXPECT_TRUE(cells.insert(p.PipeIndex).second) << "cell " << p.PipeIndex << " twice";
            // Multiples of 90 are exact in a float, so the remainder can be compared with 0
            // without a tolerance.
            EXPECT_EQ(std::fmod(p.Rotation_Z, 90.f), 0.f);
            ++kinds[p.Type];
        }
        // Indexing the map adds a 0 for a kind the layout lacks, so a layout without valves passes
        // as an even number.
        EXPECT_EQ(kinds[PipeType::VALVE] % 2, 0);
        // The scramble turns two pieces wrong, so a shipped layout needs at least two that can
        // turn.
        EXPECT_GE(kinds[PipeType::STRAIGHT] + kinds[PipeType::CURVE], 2);
        if (kinds[PipeType::VALVE] > 0 && kinds[PipeType::CURVE] > 0) ++withValves;
    }
    EXPECT_GE(withValves, 6);
}

TEST_F(PipePuzzle, TheBoardPlacesTheLayoutsPiecesAndScramblesTwoAwayFromRight) {
    // Six pieces on twenty cells: valves in cells 0 and 11, and turnable pieces in 1, 2, 6 and 7.
    // The active list holds only the last four, in this order, so its index is not the cell's
    // number.
    OnlyLayout(R"([{"PipeIndex": 0, "Type": 2, "Rotation_Z": 0}, {"PipeIndex": 1, "Type": 0, "Rotation_Z": 0},
                   {"PipeIndex": 2, "Type": 1, "Rotation_Z": 270}, {"PipeIndex": 6, "Type": 1, "Rotation_Z": 90},
                   {"PipeIndex": 7, "Type": 0, "Rotation_Z": 0}, {"PipeIndex": 11, "Type": 2, "Rotation_Z": 90}])");
    OpenPipe();
    EXPECT_EQ(Board().AllCubes().size(), 20u);
    ASSERT_EQ(Board().ActiveCubes().size(), 4u);   // valves stand still
    EXPECT_EQ(Board().ActiveCubes()[0].Get(), &Cell(1));
    EXPECT_EQ(Board().ActiveCubes()[3].Get(), &Cell(7));
    EXPECT_EQ(PiecesIn(0), 1);
    EXPECT_EQ(PiecesIn(3), 0);
    // The layout's angle sits on the piece itself, while turns and the scramble act on the parent
    // above it. That is why this reads 270 whether or not the seed scrambled cell 2.
    EXPECT_EQ(Cell(2).ParentObject()->Child(0)->LocalEulerAngles().z, 270.f);
    EXPECT_EQ(Cell(2).Type(), PipeType::CURVE);
    EXPECT_EQ(Cell(0).Type(), PipeType::VALVE);
    EXPECT_FALSE(Cell(0).GetButton()->Enabled());
    EXPECT_FALSE(Cell(3).GetButton()->Enabled());   // an empty cell takes no taps
    EXPECT_EQ(WrongCells().size(), 2u);
    EXPECT_EQ(Board().NumberCorrectRotations(), 2);
    // The first scrambled cell is among the first half, the second after it.
    const auto& active = Board().ActiveCubes();
    // With four active pieces the first half is indices 0 and 1. Which of the two is picked
    // depends on the seed, so both are accepted.
    EXPECT_TRUE(WrongCells()[0] == active[0].Get() || WrongCells()[0] == active[1].Get());
}

TEST_F(PipePuzzle, ACellsButtonStaysOffWhileItTurnsAndASecondTapDoesNothing) {
    // Four pieces, because the scramble takes two of them and the test needs one that is still
    // right.
    OnlyLayout(Straights(4));
    OpenPipe();
    PuzzleCube* cell = RightCell();
    ASSERT_NE(cell, nullptr);
    const auto& parent = *cell->ParentObject();
    Press(cell->Object());
    EXPECT_TRUE(cell->Turning());
    EXPECT_FALSE(cell->GetButton()->Enabled());
    Press(cell->Object());   // taken by nothing
    // A single tap sound shows that the second press never reached the cell.
    EXPECT_THAT(Played(), ElementsAre("MinigameTap"));
    ASSERT_TRUE(RunUntil([&] { return !cell->Turning(); }, 1.0));
    EXPECT_TRUE(cell->GetButton()->Enabled());
    // The cell started at 0, so 90 means one quarter turn. A second tap kept for later would have
    // ended at 180.
    EXPECT_EQ(parent.LocalEulerAngles().z, 90.f);
}

TEST_F(PipePuzzle, AStraightPieceTurnedTwiceGoesWrongThenRightAgain) {
    OnlyLayout(Straights(4));
    OpenPipe();
    PuzzleCube* cell = RightCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->CurrentAngle(), 0);
    // The two scrambled pieces are left alone throughout, so the count goes from 2 to 1 and back
    // to 2. It never reaches 4, and the board cannot finish in the middle of the test.
    const int right = Board().NumberCorrectRotations();
    Turn(*cell);
    EXPECT_EQ(cell->CurrentAngle(), 90);
    EXPECT_FALSE(cell->CorrectAngle());
    EXPECT_EQ(Board().NumberCorrectRotations(), right - 1);
    Turn(*cell);
    EXPECT_EQ(cell->CurrentAngle(), 180);
    // A straight piece looks the same after half a turn, so it is right at 0 and at 180 and wrong
    // at 90 and 270.
    EXPECT_TRUE(cell->CorrectAngle());
    EXPECT_EQ(Board().NumberCorrectRotations(), right);
    EXPECT_TRUE(cell->Object().GetComponent<Animator>()->IsInState("PipeCorrect"));
}

// Any seed: the scrambled curve needs one to three taps, a scrambled straight piece (at 90°)
// one; fixing them solves the board, which shows "Perfect" and then hands the room on.
TEST_F(PipePuzzle, FixingTheScrambledPiecesSolvesTheBoard) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        Random::Seed(seed);
        // Two curves and two straight pieces, so that over the seeds either kind can be scrambled.
        // The valve in cell 4 must not count towards the solve.
        OnlyLayout(R"([{"PipeIndex": 0, "Type": 1, "Rotation_Z": 0}, {"PipeIndex": 1, "Type": 0, "Rotation_Z": 0},
                       {"PipeIndex": 2, "Type": 1, "Rotation_Z": 90}, {"PipeIndex": 3, "Type": 0, "Rotation_Z": 90},
                       {"PipeIndex": 4, "Type": 2, "Rotation_Z": 0}])");
        OpenPipe();
        const auto wrong = WrongCells();
        ASSERT_EQ(wrong.size(), 2u);
        for (PuzzleCube* cell : wrong) {
            if (cell->Type() == PipeType::STRAIGHT) {
                EXPECT_EQ(cell->CurrentAngle(), 90);
            }
            int taps = 0;
            // Four quarter turns are a full circle, so the limit ends the loop for a piece that is
            // never judged right. A curve at 90 takes three taps, through 180 and 270 to 0; one at
            // 270 takes a single tap.
            while (!cell->CorrectAngle() && taps < 4) {
                Turn(*cell);
                ++taps;
            }
            EXPECT_TRUE(cell->CorrectAngle());
            if (cell->Type() == PipeType::CURVE) {
                EXPECT_GE(taps, 1);
                EXPECT_LE(taps, 3);
            } else {
                EXPECT_EQ(taps, 1);
            }
        }
        EXPECT_TRUE(Board().PuzzleCompleted());
        EXPECT_EQ(TopText(), "Perfect");
        // A solved board takes no more taps; otherwise a piece could be turned wrong again while
        // the screen closes.
        for (const auto& c : Board().ActiveCubes()) EXPECT_FALSE(c->GetButton()->Enabled());
        EXPECT_FALSE(Find("SkipButton").GetComponent<Button>()->Interactable());
        EXPECT_TRUE(RunUntil([&] { return !ScreenOpen(); }, 3.0));
        EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
        EXPECT_THAT(Played(), ::testing::Contains("MinigameFinish"));
    }
}

TEST_F(PipePuzzle, WithOneTurnablePieceThatPieceIsScrambled) {
    for (const char* type : {"0", "1"}) {
        SCOPED_TRACE(type);
        TearDown();
        SetUp();
        OnlyLayout(fmt::format(R"([{{"PipeIndex": 5, "Type": {}, "Rotation_Z": 0}}, {{"PipeIndex": 6, "Type": 2, "Rotation_Z": 180}}])", type));
        OpenPipe();
        ASSERT_EQ(Board().ActiveCubes().size(), 1u);
        EXPECT_FALSE(Cell(5).CorrectAngle());
        // Any quarter but 0 will do for a curve. A straight piece must also avoid 180, where it
        // would be right, which the check above covers.
        EXPECT_NE(Cell(5).CurrentAngle(), 0);
        EXPECT_EQ(Board().NumberCorrectRotations(), 0);
    }
}

// A board without a turnable piece (an empty layout, a file that is not a layout, no files
// at all) never completes; only the skip ends it.
TEST_F(PipePuzzle, ABoardWithNothingToTurnIsEndedOnlyByTheSkip) {
    // A named set of layout files, each given as file name and content, that should leave the
    // board with nothing to turn.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
    };
    // The first usable file is passed over when there is a second, so in "valves only" the empty A
    // is there to have B played.
    const Case cases[] = {
        {"empty layout", {{"A", "[]"}, {"B", "[]"}}},
        {"valves only", {{"A", "[]"}, {"B", R"([{"PipeIndex": 0, "Type": 2, "Rotation_Z": 0}])"}}},
        {"no files", {}},
        {"only broken files", {{"A", "not json"}, {"B", R"({"PipeIndex": 0})"}}},
        {"no element usable", {{"A", "[]"}, {"B", R"([{"PipeIndex": 0}, 3])"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        log.Clear();
        Layouts(c.files);
        OpenPipe();
        EXPECT_THAT(Board().ActiveCubes(), IsEmpty());
        // Without a usable file at all the puzzle cannot be played: an error, not a warning.
        bool noFileError = false;
        // Both the level and the text have to match, because a warning with the same words would
        // not be enough.
        for (const auto& line : log.Lines())
            noFileError = noFileError || (line.level == LogLevel::Error && line.text.find("no usable file in") != std::string::npos);
        // An empty array still counts as a usable file, so the error is expected only in the two
        // cases where no file can be read as a layout.
        const bool anyUsable = std::string(c.name) != "no files" && std::string(c.name) != "only broken files";
        EXPECT_EQ(noFileError, !anyUsable);
        for (int i : {0, 5, 19}) Press(Cell(i).Object());
        Seconds(5.0);
        // None of zero pieces is wrong, so comparing the counts alone would call this board
        // solved. It has to stay open instead.
        EXPECT_FALSE(Board().PuzzleCompleted());
        EXPECT_TRUE(ScreenOpen());
        EXPECT_THAT(Journal::Entries(), IsEmpty());
        // The five seconds above are well past the skip button's delay, so it can be pressed here.
        Press(Find("SkipButton"));
        RunUntilHidden();
        EXPECT_FALSE(ScreenOpen());
        EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
    }
}

TEST_F(PipePuzzle, ElementsForCellsTheBoardDoesNotHaveOfAnUnknownTypeOrMissingAMemberAreLeftOut) {
    // Elements are numbered from 0 in the log, so 4, 5 and 6 are the one without an angle, the one
    // whose type is a string, and the bare number. The index 1.5 names no cell and is read as -1.
    // Only the last two elements, for cells 8 and 9, can be placed.
    OnlyLayout(R"([{"PipeIndex": 25, "Type": 0, "Rotation_Z": 0}, {"PipeIndex": -1, "Type": 1, "Rotation_Z": 0},
                   {"PipeIndex": 1.5, "Type": 1, "Rotation_Z": 0}, {"PipeIndex": 3, "Type": 7, "Rotation_Z": 0},
                   {"PipeIndex": 4, "Type": 0}, {"PipeIndex": 5, "Type": "1", "Rotation_Z": 0}, 6,
                   {"PipeIndex": 8, "Type": 0, "Rotation_Z": 90}, {"PipeIndex": 9, "Type": 1, "Rotation_Z": 0}])");
    OpenPipe();
    // The text of a rejected element is still in the chosen layout: bad elements are dropped one
    // by one and do not disqualify a file that also holds good ones.
    EXPECT_EQ(PipeScreen().PipePuzzleJSON().find("\"PipeIndex\": 4, \"Type\": 0}") != std::string::npos, true) << "the file is played";
    ASSERT_EQ(Board().ActiveCubes().size(), 2u);
    EXPECT_EQ(Board().ActiveCubes()[0].Get(), &Cell(8));
    EXPECT_EQ(Board().ActiveCubes()[1].Get(), &Cell(9));
    for (int i : {3, 4, 5, 6}) EXPECT_EQ(PiecesIn(i), 0) << i;
    int pieces = 0;
    // Adding up all twenty cells also catches a rejected piece that landed in some cell not
    // checked above.
    for (int i = 0; i < 20; ++i) pieces += PiecesIn(i);
    EXPECT_EQ(pieces, 2);
    EXPECT_TRUE(log.Contains("the layout names cell 25, which the board does not have; ignored"));
    EXPECT_TRUE(log.Contains("the layout names cell -1, which the board does not have; ignored"));
    EXPECT_TRUE(log.Contains("has the unknown \"Type\" 7; skipped"));
    for (int element : {4, 5, 6})
        EXPECT_TRUE(log.Contains(fmt::format("element {} is not an object with numeric \"PipeIndex\", \"Type\" and \"Rotation_Z\"; skipped",
                                             element)))
            << element;
}

TEST_F(PipePuzzle, FilesThatAreNotLayoutsAreSkippedAndOneUsableFileIsPlayedEveryTime) {
    const std::string good = Straights(3);
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        Random::Seed(seed);
        // Only C is a layout. A is an object, B holds bare numbers, D lacks the angle, E gives its
        // index as a string and F is cut off. With one usable file left, the rule that the first
        // is never picked gives way, and every seed must play C.
        Layouts({{"A", "{\"not\": \"an array\"}"}, {"B", "[1, 2, 3]"}, {"C", good},
                 {"D", R"([{"PipeIndex": 0, "Type": 0}])"}, {"E", R"([{"PipeIndex": "0", "Type": 0, "Rotation_Z": 0}])"}, {"F", "[{"}});
        OpenPipe();
        EXPECT_EQ(PipeScreen().PipePuzzleJSON(), good);
        EXPECT_EQ(Board().ActiveCubes().size(), 3u);
    }
    for (const char* file : {"A", "B", "D", "E", "F"})
        EXPECT_TRUE(log.Contains(fmt::format("Pipe layout PipePuzzleVariantsJson/{} is not a layout", file))) << file;
    EXPECT_TRUE(log.Contains("holds one usable layout; it is played every time"));
}

TEST_F(PipePuzzle, TheSkipButtonsCoverShowsWhenNoAdIsReadyAsTheScreenOpens) {
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        TearDown();
        SetUp();
        // Switched off before the screen opens, because the cover is checked right after opening,
        // long before the button itself appears.
        if (!loaded) Simulation::SetAdFill(false);
        OpenPipe(true);
        EXPECT_EQ(Find("SkipButton/NoAdCover").ActiveSelf(), !loaded);
        Animator& skip = *Find("SkipButton").GetComponent<Animator>();
        EXPECT_TRUE(skip.IsInState("Hidden"));
        Seconds(2.1);
        EXPECT_TRUE(skip.IsInState(loaded ? "Show" : "ShowDisabled"));
    }
}

TEST_F(PipePuzzle, SkippingWithoutAnAdSaysSoAndLeavesThePuzzleOpen) {
    Simulation::SetAdFill(false);
    OpenPipe();
    Seconds(2.1);
    // Taken just before the press, so that the one extra load can only be the request made by the
    // failed skip.
    const auto loads = LoadTimes("vz-android-rew-skip-minigame").size();
    Press(Find("SkipButton/NoAdCover"));   // the cover lies over the button: the press reaches it
    EXPECT_TRUE(log.Contains("Ad not available"));
    EXPECT_EQ(LoadTimes("vz-android-rew-skip-minigame").size(), loads + 1);
    EXPECT_FALSE(GameConfiguration::FocusAfterAds());
    Seconds(3.0);
    EXPECT_TRUE(ScreenOpen());
    EXPECT_THAT(Journal::Entries(), IsEmpty());
}

TEST_F(PipePuzzle, SkippingWithAnAdEndsThePuzzleOnceTheRewardIsPaid) {
    OpenPipe();
    Seconds(2.1);
    Press(Find("SkipButton"));
    ASSERT_TRUE(Sdk().ShowingAd());
    // The flag is on while an ad is showing; a skip without an ad leaves it off.
    EXPECT_TRUE(GameConfiguration::FocusAfterAds());
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    RunUntilHidden();
    EXPECT_FALSE(ScreenOpen());
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
}

TEST_F(PipePuzzle, ThePuzzleFinishesOnceEvenWhenTheRewardComesAfterTheSolve) {
    // A single straight piece is always the scrambled one and stands at 90, so one turn to 180
    // solves the board.
    OnlyLayout(R"([{"PipeIndex": 0, "Type": 0, "Rotation_Z": 0}])");
    OpenPipe();
    Turn(Cell(0));
    ASSERT_TRUE(Board().PuzzleCompleted());
    PipeScreen().SetParametersIfSkipMinigameAdFinished();   // a reward arriving during "Hide"
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
    // Calls the animation's end event by hand, as a third finish after the solve and the reward.
    // The two seconds below then let the real closing run out as well, and still nothing may be
    // added to the journal.
    PipeScreen().FinishMiniGame_AnimEvent();
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
    EXPECT_TRUE(log.Contains("RotatePuzzleScreen: the puzzle has already finished; this finish is ignored"));
    Seconds(2.0);
    EXPECT_FALSE(ScreenOpen());
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
}

// A piece that a turn leaves a little short of a quarter (or of a full turn) stands right.
TEST_F(PipePuzzle, APieceALittleShortOfARightAngleIsJudgedRight) {
    for (float angle : {179.7f, 359.7f, 0.2f, 180.4f}) {
        SCOPED_TRACE(angle);
        TearDown();
        SetUp();
        OnlyLayout(R"([{"PipeIndex": 0, "Type": 0, "Rotation_Z": 0}, {"PipeIndex": 1, "Type": 0, "Rotation_Z": 0},
                       {"PipeIndex": 2, "Type": 0, "Rotation_Z": 0}, {"PipeIndex": 3, "Type": 0, "Rotation_Z": 0}])");
        OpenPipe();
        PuzzleCube* cell = WrongCells().front();   // at 90
        // Placed a quarter short of the angle under test, so that the turn ends on it: 179.7 - 90
        // = 89.7, and one turn gives 179.7. With the half degree of tolerance that is judged 180,
        // which is right for a straight piece.
        cell->ParentObject()->SetLocalEulerAngles({0.f, 0.f, angle - 90.f});
        Turn(*cell);
        EXPECT_TRUE(cell->CorrectAngle()) << cell->ParentObject()->LocalEulerAngles().z;
    }
}

// ---- the first room: the tutorial board

class PipeTutorial : public PipePuzzle {
protected:
    // The room is set after the base has set up the player data and before any test opens the
    // screen, which picks the tutorial board by the room.
    void SetUp() override {
        PipePuzzle::SetUp();
        PlayerData::SetCurrentRoom(0);
    }
    Vec3 FingerAt() { return Find("Tutorial/Finger").LocalPosition(); }
};

TEST_F(PipeTutorial, TheFingerLeadsFromCellToCellAndFadesAfterTheLast) {
    OpenPipe();
    EXPECT_TRUE(Find("Tutorial").ActiveSelf());
    EXPECT_TRUE(PipeScreen().PipePuzzleJSON().empty());   // no layout file in the first room
    const auto& active = Board().ActiveCubes();
    ASSERT_EQ(active.size(), 3u);
    for (const auto& c : active) {
        EXPECT_FALSE(c->CorrectAngle());   // each one tap from right
    }
    // Only the cell the finger points at takes a tap.
    EXPECT_TRUE(active[0]->GetButton()->Enabled());
    EXPECT_FALSE(active[1]->GetButton()->Enabled());
    EXPECT_FALSE(active[2]->GetButton()->Enabled());
    EXPECT_EQ(FingerAt(), Vec3(10, 100, 0));
    // Pressing the second cell out of turn must do nothing, as its button stays off until the
    // finger gets there.
    Press(active[1]->Object());
    EXPECT_FALSE(active[1]->Turning());

    // Where the finger goes after the first and the second cell: 210 to the right, then 210 down.
    // There is no entry for a step after the third.
    const std::vector<Vec3> next = {{220, 100, 0}, {220, -110, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Turn(*active[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(active[static_cast<std::size_t>(i)]->CorrectAngle());
        // A finished cell is switched off again, so the player cannot turn it wrong while working
        // on the next one.
        EXPECT_FALSE(active[static_cast<std::size_t>(i)]->GetButton()->Enabled());
        if (i < 2) {
            EXPECT_TRUE(active[static_cast<std::size_t>(i) + 1]->GetButton()->Enabled());
            EXPECT_EQ(FingerAt(), next[static_cast<std::size_t>(i)]);
        }
    }
    // The last tap moves on to a cell that is not there: nothing to enable, and the finger fades.
    for (const auto& c : active) EXPECT_FALSE(c->GetButton()->Enabled());
    Animator& finger = *Find("Tutorial/Finger").GetComponent<Animator>();
    EXPECT_TRUE(finger.Enabled());
    // The fade starts with the last tap and may already be over by the time Turn returns, so
    // either state is accepted.
    EXPECT_TRUE(finger.IsInState("FadeOut") || finger.IsInState("Gone"));
    EXPECT_EQ(TopText(), "Perfect");
    EXPECT_TRUE(RunUntil([&] { return !ScreenOpen(); }, 3.0));
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
}

TEST_F(PipeTutorial, NoSkipButtonIsOfferedInTheFirstRoom) {
    OpenPipe();
    // Longer than the 2.1 seconds after which the button shows in other rooms, so it is held back
    // here and not merely late.
    Seconds(3.0);
    EXPECT_TRUE(Find("SkipButton").GetComponent<Animator>()->IsInState("Hidden"));
}

TEST_F(PipeTutorial, MovingTheFingerPastTheLastCellEnablesNothing) {
    OpenPipe();
    // Six moves for three cells: the first ones step through the board and the rest point past its
    // end, where there is no button to enable.
    for (int i = 0; i < 6; ++i) Board().TutorialMoveFingerAndActivateButton();
    for (const auto& c : Board().ActiveCubes()) EXPECT_FALSE(c->GetButton()->Enabled());
    // The counter keeps rising and is not held at the last cell, so it has to be compared with the
    // number of cells before it is used as an index.
    EXPECT_EQ(PipeScreen().FingerPositionCounter(), 6);
}

} // namespace
} // namespace vz::test
