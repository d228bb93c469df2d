// The display's flying pet (UIPetMove): its loop of way points, after the last back to the
// first, its bank held to its largest angle, and a rig without way points that stays put.
#include "game/menu/display/UIPetMove.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/player/PetGameIvents.h"
#include "menu/MenuFixture.h"
#include "platform/Clock.h"

#include <glm/geometric.hpp>

namespace vz::test {
namespace {

class PetFlight : public MenuFixture {
protected:
    void TearDown() override {
        MenuFixture::TearDown();
        UI_SkinAndPetCanvas::Instance = nullptr;
    }
    // A display that lets its pet fly, and a rig with `points` way points on a square.
    void Fly(int points) {
        std::string loop, refs;
        const float corners[4][2] = {{100, 0}, {100, 100}, {0, 100}, {0, 0}};
        for (int i = 0; i < points; ++i) {
            loop += fmt::format(R"({}{{"name": "P{}", "position": [{}, {}, 0]}})", i ? "," : "", i, corners[i % 4][0], corners[i % 4][1]);
            refs += fmt::format(R"({}"rig/Loop/P{}")", i ? "," : "", i);
        }
        content->AddScene("Flight", fmt::format(R"({{"objects": [{{"name": "Display", "components": [{{"type": "UI_SkinAndPetCanvas"}}]}},
            {{"name": "Rig", "id": "rig", "components": [{{"type": "UIPetMove", "FlyerGo": "rig/Body", "PetParent": "rig/Body/Bank",
              "Speed": 60, "RotateSpeed": 6, "DIstance": 12, "Angle": 20, "Positions": [{}]}}],
             "children": [{{"name": "Body", "position": [0, -30, 0], "children": [{{"name": "Bank"}}]}}, {{"name": "Loop", "children": [{}]}}]}}]}})",
                                                refs, loop));
        Start();
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / 60));
        LoadNow("Flight");
        runtime->Frame();
        UI_SkinAndPetCanvas::Instance->SetPetStartMove(true);
        move = runtime->FindByPath("Rig")->GetComponent<UIPetMove>();
        body = runtime->FindByPath("Rig/Body");
    }
    UIPetMove* move = nullptr;
    SceneObject* body = nullptr;
};

TEST_F(PetFlight, ThePetFliesItsLoopRoundAndBanksNoFurtherThanItsAngle) {
    Fly(4);
    std::vector<int> visited;
    float widest = 0.f;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        runtime->Frame();
        widest = std::max(widest, std::abs(move->CurrentAngle()));
        if (visited.empty() || visited.back() != move->Index()) visited.push_back(move->Index());
    }
    ASSERT_GE(visited.size(), 6u) << "it went round";
    for (std::size_t i = 1; i < visited.size(); ++i) EXPECT_EQ(visited[i], (visited[i - 1] + 1) % 4) << "one point after the other";
    EXPECT_LE(widest, 20.f + UIPetMove::BankStep);
    // A pet shown again starts its loop from the first point.
    PetGameIvents::OnResetIndexForBirdFlyPositions();
    EXPECT_EQ(move->Index(), 0);
    // While the display holds the pet back, it does not move.
    UI_SkinAndPetCanvas::Instance->SetPetStartMove(false);
    const Vec3 at = body->Position();
    runtime->RunFrames(30);
    EXPECT_EQ(body->Position(), at);
}

TEST_F(PetFlight, ARigWithoutWayPointsStaysWhereItIsAndSaysSoOnce) {
    Fly(0);
    const Vec3 at = body->Position();
    runtime->RunFrames(120);
    EXPECT_EQ(body->Position(), at);
    EXPECT_EQ(log.Count("UIPetMove Rig: no way points; the pet does not fly"), 1);
}

} // namespace
} // namespace vz::test
