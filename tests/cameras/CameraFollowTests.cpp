// The room camera: following in perspective and orthographic, the opening close-up that
// pauses the room (the hold in real time after the scene's fade-out, the glide back), the
// ShowTutorial it raises once per first scene, its analytics, and the sound behaviour when
// the fade had already ended or the glide has no speed.
#include "game/player/camera/CameraFollow.h"
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct CameraSpec {
    bool closeUp = false;
    bool perspective = true;
    float moveBackSpeed = 3.f;
    float rotBackSpeed = 3.f;
    float hold = 1.f;
    float nearest = 0.f;
};

std::string CameraJson(const CameraSpec& c) {
    return fmt::format(R"({{"name": "RoomCamera", "tag": "MainCamera", "position": [0, 9, -7], "rotation": [48, 0, 0], "components": [
        {{"type": "Camera"}},
        {{"type": "CameraFollow", "_distanceToStartFollow": 7, "_smoothSpeed": 4, "_offsetY": 2, "_offsetXZ": 3, "_rotationX": 20,
          "_moveBackSpeed": {}, "_rotBackSpeed": {}, "_timeToStartMovingBackOnPosition": {}, "_startingZDistanceFromPlayer": 7,
          "_isPerspective": {}, "_closeUpOnFirstScene": {}, "_nearestZDistance": {}}}]}})",
                       c.moveBackSpeed, c.rotBackSpeed, c.hold, c.perspective, c.closeUp, c.nearest);
}

class Follow : public InGameUiFixture {
public:
    void OnShowTutorial() { Journal::Add("show tutorial"); }
    void OnPause(Enumerations::GamePaused p) { Journal::Add(std::string("pause ") + std::string(EnumName(p))); }

protected:
    void SetUp() override {
        InGameUiFixture::SetUp();
        InGameEvents::ShowTutorial.Add<&Follow::OnShowTutorial>(this);
        InGameEvents::OnGamePauseChanged.Add<&Follow::OnPause>(this);
    }
    void TearDown() override {
        InGameEvents::ShowTutorial.Remove<&Follow::OnShowTutorial>(this);
        InGameEvents::OnGamePauseChanged.Remove<&Follow::OnPause>(this);
        InGameUiFixture::TearDown();
    }
    // A room of two scenes with this camera; a path that turns sideways after 4 points.
    void Enter(const CameraSpec& first, const CameraSpec& second = {}, bool fadePanel = true) {
        Heroine();
        std::vector<Vec3> points = StraightPath(5);
        for (int i = 1; i <= 4; ++i) points.emplace_back(static_cast<float>(i), 0.f, 4.f);
        for (int i = 1; i <= 10; ++i) points.emplace_back(4.f, 0.f, 4.f + static_cast<float>(i));
        Room("S1", {.points = points, .extra = {CameraJson(first)}});
        Room("S2", {.points = points, .extra = {CameraJson(second)}});
        Interface({}, {{{"S1", "S2"}}}, "", fadePanel);
        EnterUi();
    }
    SceneObject& Cam() { return *runtime->FindByPath("RoomCamera"); }
    CameraFollow& Follower() { return *Cam().GetComponent<CameraFollow>(); }
};

TEST_F(Follow, WithoutACloseUpTheRoomNeverPausesAndTheFirstSceneStillCallsTheTutorial) {
    Enter({});
    EXPECT_THAT(Journal::With("show tutorial"), ElementsAre("show tutorial"));
    Seconds(2.0);
    EXPECT_THAT(Journal::With("pause"), IsEmpty());
    EXPECT_FALSE(Paused());
    // The room's second scene does not.
    SceneLoader::Instance->LoadScene();
    Frames(3);
    EXPECT_THAT(Journal::With("show tutorial"), ElementsAre("show tutorial"));
    EXPECT_THAT(Journal::With("analytics battle_room_start"), ElementsAre("analytics battle_room_start", "analytics battle_room_start"));
}

TEST_F(Follow, ThePerspectiveCameraStartsBehindHerAndFollowsHerAlongAndSideways) {
    Enter({});
    EXPECT_NEAR(Cam().Position().z, -7.f, 1e-4f);
    EXPECT_NEAR(Cam().Position().y, 9.f, 1e-4f);
    Down();
    Seconds(6.0);
    Up();
    Seconds(3.0);
    const Vec3 her = Position();
    ASSERT_GT(her.x, 3.f);
    EXPECT_NEAR(Cam().Position().x, her.x, 0.2f);
    EXPECT_NEAR(Cam().Position().z, her.z - 7.f, 0.2f);
    EXPECT_NEAR(Cam().Position().y, 9.f, 1e-4f);
}

// A hit pushes her back towards the camera: with a nearest distance it backs away (the
// rooms' camera keeps her in view), without one it holds its depth as it always did.
class FollowPushedBack : public Follow, public ::testing::WithParamInterface<float> {};

TEST_P(FollowPushedBack, BacksAwayWhenSheComesNearerThanTheNearestDistanceElseHoldsItsDepth) {
    const float nearest = GetParam();
    Enter({.nearest = nearest});
    Down();
    Seconds(5.0);
    Up();
    Seconds(2.0);
    const float z = Cam().Position().z;
    ASSERT_GT(Position().z, 5.f);
    Her().SetPosition({0.f, 0.f, 0.f});   // as far back as a push-back takes her
    Seconds(3.0);
    if (nearest > 0.f) {
        EXPECT_NEAR(Cam().Position().z, -nearest, 0.1f);
    } else {
        EXPECT_EQ(Cam().Position().z, z);
    }
}

INSTANTIATE_TEST_SUITE_P(Nearest, FollowPushedBack, ::testing::Values(0.f, 6.f));

// A hit's shake moves the camera a little for a moment, then leaves it where the follow
// puts it; an orthographic camera shakes only up and down.
class FollowShaken : public Follow, public ::testing::WithParamInterface<bool> {};

TEST_P(FollowShaken, TheShakeDiesAwayAndLeavesTheCameraWhereTheFollowPutsIt) {
    const bool perspective = GetParam();
    Enter({.perspective = perspective});
    Seconds(1.0);
    const Vec3 still = Cam().Position();
    Follower().Shake(0.2f, 0.3f);
    float farthest = 0.f;
    for (int i = 0; i < 10; ++i) {
        runtime->Frame();
        farthest = std::max(farthest, glm::distance(Cam().Position(), still));
        if (!perspective) {
            EXPECT_EQ(Cam().Position().x, still.x);
        }
        EXPECT_LE(glm::distance(Cam().Position(), still), 0.2f + 1e-4f) << i;
    }
    EXPECT_GT(farthest, 0.02f);
    Seconds(0.5);
    EXPECT_FALSE(Follower().Shaking());
    EXPECT_NEAR(glm::distance(Cam().Position(), still), 0.f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Projections, FollowShaken, ::testing::Values(true, false));

TEST_F(Follow, AnOrthographicCameraNeverMovesSideways) {
    Enter({.perspective = false});
    const float x = Cam().Position().x;
    Down();
    for (int i = 0; i < 400; ++i) {
        runtime->Frame();
        ASSERT_EQ(Cam().Position().x, x);
    }
    Up();
    Seconds(3.0);
    ASSERT_GT(Position().x, 3.f);
    EXPECT_EQ(Cam().Position().x, x);
    EXPECT_NEAR(Cam().Position().z, Position().z - 7.f, 0.2f);
}

TEST_F(Follow, TheCloseUpPausesHoldsInRealTimeAfterTheFadeGlidesBackAndThenCallsTheTutorial) {
    Enter({.closeUp = true, .hold = 1.f});
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Follower().OnCharacter());
    // Behind and above her, looking her way.
    EXPECT_NEAR(glm::distance(Cam().Position(), Position() + Vec3(0.f, 2.f, -3.f)), 0.f, 1e-3f);
    EXPECT_NEAR(Cam().EulerAngles().x, 20.f, 0.01f);
    EXPECT_THAT(Journal::With("show tutorial"), IsEmpty());
    const double gameTime = Time::SinceStartPrecise();
    // The scene's fade-out takes 0.5 s; the hold of 1 s counts from its end.
    Seconds(0.4);
    EXPECT_FALSE(Follower().FadeFinished());
    Seconds(1.0);
    EXPECT_TRUE(Follower().FadeFinished());
    EXPECT_FALSE(Follower().MoveBack());
    EXPECT_THAT(Journal::With("analytics battle_chapter_start"), IsEmpty());
    Seconds(0.2);
    EXPECT_TRUE(Follower().MoveBack());
    EXPECT_THAT(Journal::With("analytics battle_chapter_start"), ElementsAre("analytics battle_chapter_start"));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Time::SinceStartPrecise(), gameTime);   // all of it while the game stood still
    ASSERT_TRUE(RunUntil([&] { return !Follower().OnCharacter(); }, 5.0));
    EXPECT_FALSE(Paused());
    EXPECT_LE(glm::distance(Cam().Position(), Follower().StartPosition()), 1.f);
    EXPECT_FLOAT_EQ(Follower().XOffsetAfterLerp(), Cam().Position().x - Position().x);
    EXPECT_THAT(Journal::With("show tutorial"), ElementsAre("show tutorial"));
    EXPECT_THAT(Journal::With("pause"), ElementsAre("pause YES", "pause NO"));
}

// The close-up waits for the scene's fade-out to end. When none is running (no fade panel,
// or one that ended before the close-up began) the room would stay paused for good.
TEST_F(Follow, WithoutAFadePanelTheHoldStartsAtOnce) {
    Enter({.closeUp = true, .hold = 0.5f}, {}, false);
    EXPECT_TRUE(Follower().FadeFinished());
    ASSERT_TRUE(RunUntil([&] { return !Paused(); }, 5.0));
    EXPECT_THAT(Journal::With("show tutorial"), ElementsAre("show tutorial"));
}

TEST_F(Follow, ACloseUpStartedAfterTheFadeEndedStillEnds) {
    Enter({});
    Seconds(1.0);   // the fade-out is over
    ASSERT_FALSE(FadePanel::Instance->IsFading());
    Follower().SetCameraPositionAndRotationIfFirstScene();
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(RunUntil([&] { return !Paused(); }, 5.0));
    EXPECT_FALSE(Follower().OnCharacter());
}

struct SpeedCase {
    const char* name;
    float move;
    float rotate;
};

class FollowWithoutGlideSpeed : public Follow, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FollowWithoutGlideSpeed, SnapsBackAtOnceAfterTheHold) {
    Enter({.closeUp = true, .moveBackSpeed = GetParam().move, .rotBackSpeed = GetParam().rotate, .hold = 0.3f});
    ASSERT_TRUE(RunUntil([&] { return Follower().MoveBack(); }, 2.0));
    runtime->Frame();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Follower().OnCharacter());
    EXPECT_EQ(Cam().Position(), Follower().StartPosition());
    EXPECT_NEAR(Cam().EulerAngles().x, 48.f, 0.01f);
    EXPECT_TRUE(log.Contains("must be positive"));
}

INSTANTIATE_TEST_SUITE_P(Speeds, FollowWithoutGlideSpeed,
                         ::testing::Values(SpeedCase{"NoMove", 0.f, 3.f}, SpeedCase{"NegativeMove", -1.f, 3.f}, SpeedCase{"NoTurn", 3.f, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vz::test
