// The heroine's controller: her manager spawns her, her animation follows her movement and
// parameters, footstep marks alternate, and "Open" plays at the exit.
#include "engine/effects/ParticleEffect.h"
#include "game/player/PlayerControlManager.h"
#include "support/RoomFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

// Puts the heroine in a small room and checks what her controller and its animator do in response
// to movement, parameter changes, scene loads and events. EnterRoom registers her and both rooms
// before entering, since the scene that is entered must already exist; "Other" is there for tests
// that change scene. Several checks run a frame first, because parameter changes reach the
// animator and the path movement in the frame update, not in the setter.
class Character : public RoomFixture {
protected:
    void EnterRoom() {
        Heroine();
        Room("Room", {.points = StraightPath(6)});
        Room("Other", {.points = StraightPath(3)});
        Enter("Room");
    }
    Animator& Anim() { return *Controller().AnimationController(); }
};

TEST_F(Character, TheManagerSpawnsOnePersistentHeroineWithFullLivesAndRemovesHerWhenItGoes) {
    EnterRoom();
    EXPECT_TRUE(Her().IsPersistent());
    EXPECT_EQ(Parameters().CurrentHp(), 3);
    EXPECT_EQ(Controller().PetPosition()->Name(), "PetPoint");
    Reload("Other");
    EXPECT_EQ(runtime->FindAll<PlayerController>().size(), 1u);
    InstantiateRequiredObjects::Instance->DestroyInstantiatedObjectsOnscene();
    runtime->Frame();
    EXPECT_FALSE(PlayerController::Instance);
}

TEST_F(Character, AManagerWithoutTheSelectedCharacterSaysSoAndSpawnsNothing) {
    Heroine();
    // This manager lists no characters at all, so looking up the selected one fails and gives the
    // message expected below.
    content->AddTemplate("PlayerControlManager", R"({"name": "PlayerControlManager", "components": [{"type": "PlayerControlManager"}]})");
    Room("Room", {.points = StraightPath(3)});
    Enter("Room");
    EXPECT_TRUE(log.Contains("Missing player character for character: VEZER"));
    EXPECT_FALSE(PlayerController::Instance);
}

TEST_F(Character, ChangingTheMovementSpeedReachesTheAnimationInTheNextFrame) {
    EnterRoom();
    EXPECT_EQ(Anim().GetFloat("MovementSpeed"), 1.f);
    Parameters().SetMovementSpeed(1.5f);
    // Still the old value straight after the setter; the frame below carries the new one over.
    EXPECT_EQ(Anim().GetFloat("MovementSpeed"), 1.f);
    runtime->Frame();
    EXPECT_EQ(Anim().GetFloat("MovementSpeed"), 1.5f);
    Parameters().SetRotationSpeed(90.f);
    Parameters().SetMovebackSpeed(3.f);
    runtime->Frame();
    EXPECT_EQ(Path().RotationSpeed(), 90.f);
    EXPECT_EQ(Path().MoveBackSpeed(), 3.f);
}

TEST_F(Character, RunFollowsTheWalkAndIsOffAfterASceneLoadEvenWithTheFingerDown) {
    EnterRoom();
    Down();
    Seconds(0.2);
    EXPECT_TRUE(Anim().GetBool("Run"));
    EXPECT_TRUE(Anim().IsInState("Run"));
    // There is no Up() before the load, so the finger still counts as down. Run has to be off both
    // at once and after a further frame, where the held finger could have started it again.
    LoadNow("Other");
    EXPECT_FALSE(Anim().GetBool("Run"));
    EXPECT_FALSE(Path().IsMoving());
    runtime->Frame();
    EXPECT_FALSE(Anim().GetBool("Run"));
}

TEST_F(Character, TwoFootstepsLandOnOppositeSidesWithOppositeMirroring) {
    EnterRoom();
    const Vec3 at = Position();
    Controller().OnAnimEventPlayerMoveSoundAndEffect();
    Controller().OnAnimEventPlayerMoveSoundAndEffect();
    std::vector<SceneObject*> marks;
    // The name alone is not enough: the parent must be called "Footstep" too, and the mark must be
    // active, which leaves out pooled marks not in use.
    for (SceneObject* o : runtime->AllObjects())
        if (o && o->Name() == "Footstep" && o->ActiveSelf() && o->Parent() && o->Parent()->Name() == "Footstep") marks.push_back(o);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->Position(), at + Vec3(-0.15f, 0, -0.1f));   // the first mark uses the negated offset
    EXPECT_EQ(marks[1]->Position(), at + Vec3(0.15f, 0, 0.1f));
    EXPECT_EQ(marks[0]->Child(0)->GetComponent<ParticleEffect>()->Flip(), Vec3(-1, 0, 0));
    EXPECT_EQ(marks[1]->Child(0)->GetComponent<ParticleEffect>()->Flip(), Vec3(1, 0, 0));
    // The marks put themselves away when done.
    Seconds(1.0);
    // Reads the mark through the old pointer, so it relies on marks being switched off for reuse
    // and not destroyed.
    EXPECT_FALSE(marks[0]->ActiveSelf());
}

TEST_F(Character, TheRunAnimationsFootfallsLayMarks) {
    EnterRoom();
    Down();
    Seconds(1.0);
    int marks = 0;
    for (SceneObject* o : runtime->AllObjects())
        if (o && o->Name() == "Footstep" && o->ActiveSelf() && o->Parent() && o->Parent()->Name() == "Footstep") ++marks;
    // Only a lower bound, as marks laid early in the second may already have been put away.
    EXPECT_GE(marks, 1);
}

TEST_F(Character, ReachingTheNextLevelPlaysOpen) {
    EnterRoom();
    InGameEvents::OnReachNextlevel();
    runtime->Frame();
    EXPECT_TRUE(Anim().IsInState("Open"));
}

} // namespace
} // namespace vz::test
