#pragma once
// The shipped puzzle screens spawned under a bare canvas, as the in-game canvas spawns
// them, with the shipped "skip_minigame" placement behind the ad service. Fingers press
// screen points or UI objects one frame at a time; the room's hand-over events are noted
// in the journal ("PuzzleFinish", "ReachNextlevel").
#include "ads/AdsFixture.h"
#include "engine/TranscriptLines.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerData.h"
#include "game/puzzles/lock/LockManager.h"
#include "game/puzzles/lock/LockPuzzleText.h"
#include "game/puzzles/lock/LockSpotsManager.h"
#include "game/puzzles/lock/LockTapArea.h"
#include "game/puzzles/lock/PaddleMove.h"
#include "game/puzzles/pipe/PuzzleCube.h"
#include "game/puzzles/pipe/PuzzleCubesGroup.h"
#include "game/puzzles/pipe/RotatePuzzleScreen.h"
#include "platform/Clock.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vz::test {

class PuzzleEvents {
public:
    PuzzleEvents() {
        InGameEvents::PuzzleFinish.Add<&PuzzleEvents::Finish>(this);
        InGameEvents::ReachNextlevel.Add<&PuzzleEvents::Next>(this);
    }
    ~PuzzleEvents() {
        InGameEvents::PuzzleFinish.Remove<&PuzzleEvents::Finish>(this);
        InGameEvents::ReachNextlevel.Remove<&PuzzleEvents::Next>(this);
    }
    PuzzleEvents(const PuzzleEvents&) = delete;
    PuzzleEvents& operator=(const PuzzleEvents&) = delete;

private:
    void Finish() { Journal::Add("PuzzleFinish"); }
    void Next() { Journal::Add("ReachNextlevel"); }
};

inline constexpr double kPuzzleFrame = 1.0 / 60.0;

class PuzzleFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ClearPuzzles();
        content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
        Platform::SetResources(OpenResources(VZ_TEST_CONTENT_DIR));
        PlayerData::SetCurrentRoom(1);
        transcriptLines = std::make_unique<TranscriptLines>();
    }
    void TearDown() override {
        transcriptLines.reset();
        AdsFixture::TearDown();
        ClearPuzzles();
    }
    static void ClearPuzzles() {
        LockManager::Instance = nullptr;
        PaddleMove::Instance = nullptr;
        LockSpotsManager::Instance = nullptr;
        LockPuzzleText::Instance = nullptr;
        RotatePuzzleScreen::Instance = nullptr;
    }

    // Layout files for the pipe board, by name in load order (the first is never played).
    static void Layouts(const std::vector<std::pair<std::string, std::string>>& files) {
        auto r = std::make_unique<MemoryResources>();
        for (const auto& [name, text] : files) r->Set("PipePuzzleVariantsJson/" + name, text);
        Platform::SetResources(std::move(r));
    }
    // A board playing `layout` every time.
    static void OnlyLayout(const std::string& layout) { Layouts({{"A_never", "[]"}, {"B", layout}}); }

    // The ad service with the shipped "skip_minigame" placement, and a canvas to hold the
    // puzzles. With `loaded` the ad is ready before the puzzle opens.
    void StartPuzzles(bool loaded = true) {
        SceneSetup setup;
        setup.ads = R"(["SkipMinigameRewarded"])";
        setup.network = "MaxSDK";
        setup.extraObjects = R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
            {"name": "PuzzleHolder", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]},)";
        StartAds(setup, R"({"assets": []})");
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kPuzzleFrame));
        if (loaded) runtime->RunFor(Sdk().Settings().startDelay + Sdk().Settings().loadTime + 0.1);
        else runtime->Frame();
    }

    // Spawns a puzzle screen as the in-game canvas does, then runs its first frame.
    SceneObject* Open(const std::string& templateName) {
        SceneObject* holder = runtime->FindByPath("Canvas/PuzzleHolder");
        TemplateRef t = runtime->GetContent().FindTemplate(templateName);
        EXPECT_TRUE(t) << templateName;
        SceneObject* screen = Objects::Spawn(t, holder->Position(), kIdentity, holder);
        screen->SetLocalScale(Vec3(1.f));
        screenRef = screen;
        runtime->Frame();
        return screen;
    }
    bool ScreenOpen() const { return static_cast<bool>(screenRef); }

    SceneObject& Find(const std::string& path) {
        SceneObject* o = screenRef ? screenRef->FindPath(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // Fingers: a press anywhere (down this frame, up the next) and a press of a UI object.
    void TapAt(Vec2 p) {
        runtime->GetInput().TouchDown(0, p);
        runtime->Frame();
        runtime->GetInput().TouchUp(0, p);
        runtime->Frame();
    }
    void TapBackdrop() { TapAt({540.f, 1500.f}); }
    void Press(const SceneObject& o) {
        auto at = UiSystem::ScreenCenterOf(o);
        ASSERT_TRUE(at) << o.PathName();
        TapAt(*at);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        for (int i = 0, n = static_cast<int>(seconds / kPuzzleFrame); i < n; ++i) {
            if (done()) return true;
            runtime->Frame();
        }
        return done();
    }
    void Seconds(double s) { runtime->RunFor(s); }

    // ---- the lock
    LockManager& Lock() { return *LockManager::Instance; }
    PaddleMove& Paddle() { return *PaddleMove::Instance; }
    // Signed counter-clockwise degrees from a to b, in (-180, 180].
    static float SignedAngle(Vec2 a, Vec2 b) { return glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b))); }
    Vec2 PaddleDirection() { return Direction(Find("LockManager/Paddle/Anchor").Position()); }
    Vec2 Direction(Vec3 world) {
        const Vec3 c = Find("LockManager/Center").Position();
        return glm::normalize(Vec2(world - c));
    }
    // Degrees the paddle must still turn, in its direction, to reach the current target.
    float AngleToTarget() {
        const float a = SignedAngle(PaddleDirection(), Direction(Lock().CurrentTapArea()->Position()));
        return Paddle().RotateLeft() ? a : -a;
    }
    // A press that clears the current target: waits until the paddle overlaps it.
    void Hit() {
        ASSERT_TRUE(RunUntil([&] { return Paddle().CanTap(); }, 6.0)) << "the paddle never reached the target";
        TapBackdrop();
    }
    std::string CounterText() { return Find("LockManager/Center/Counter").GetComponent<Text>()->GetText(); }

    // ---- the pipe board
    RotatePuzzleScreen& PipeScreen() { return *RotatePuzzleScreen::Instance; }
    PuzzleCubesGroup& Board() { return *PipeScreen().Board()->GetComponent<PuzzleCubesGroup>(); }
    PuzzleCube& Cell(int index) { return *Board().AllCubes()[static_cast<std::size_t>(index)]; }
    // Presses a cell and waits until its turn has been judged.
    void Turn(PuzzleCube& cell) {
        Press(cell.Object());
        ASSERT_TRUE(RunUntil([&] { return !cell.Turning(); }, 2.0));
        runtime->Frame();
    }
    std::vector<PuzzleCube*> WrongCells() {
        std::vector<PuzzleCube*> out;
        for (const auto& c : Board().ActiveCubes())
            if (!c->CorrectAngle()) out.push_back(c.Get());
        return out;
    }
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const auto& r : transcriptLines->Of("audio"))
            if (r.rfind("{\"play\":", 0) == 0) out.push_back(r.substr(9, r.size() - 11));
        return out;
    }

    ObjectRef screenRef;
    PuzzleEvents events;
    std::unique_ptr<TranscriptLines> transcriptLines;
};

} // namespace vz::test
