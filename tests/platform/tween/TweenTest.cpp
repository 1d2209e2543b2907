/*
 * Plays tweens in fixed steps of a tenth of a second and compares where the object stands with
 * values worked out by hand. Callbacks append to a shared list of notes, so a test can tell what
 * ran, in which order and how often. Most tests ask for linear easing, which makes the values
 * between start and end plain fractions of the way.
 */
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class TweenTest : public GameTest {
protected:
    void Play(int tenths) { Step(tenths, 0.1f); }
    float X() const { return thing->Position().x; }
    auto Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    Ref<SceneObject> thing = SceneObject::Create("Thing");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTarget) {
    const auto tween = Tweens::MoveX(thing, 7.3f, 0.4f)->Delayed(0.2f)->Then(&listener, Note("done"));
    Tweens::MoveY(thing, 2, 0)->Then(&listener, Note("at once"));
    Play(1);
    thing->SetPosition(Vec2(3.3f, 2));
    thing->SetActive(false);
    Play(3);
    // The move starts at 0.2 s from 3.3, the place set during the delay. At 0.4 s half its time is
    // gone, and the default easing has covered three quarters of the 4 units: 3.3 + 3 = 6.3. Being
    // inactive does not hold it up.
    EXPECT_NEAR(X(), 6.3f, 1e-4);
    Play(2);
    EXPECT_EQ(thing->Position(), Vec3(7.3f, 2, 0));
    EXPECT_FALSE(tween);
    EXPECT_THAT(notes, ElementsAre("at once", "done"));
}

TEST_F(TweenTest, StoppingSkipsCompletionAndADeadTargetIsSilent) {
    const auto other = SceneObject::Create("Other");
    const auto doomed = SceneObject::Create("Doomed");
    Tweens::MoveX(doomed, 1, 0.1f)->Then(&listener, Note("doomed"))->IfStopped(&listener, Note("doomed"));
    // The sequence belongs to one object but scales another, and can be found and stopped through
    // the latter.
    Tweens::Sequence(other)->Add(Tweens::Scale(thing, 2, 1))->IfStopped(&listener, Note("stopped"));
    // Timer and move fall due in the same step. The timer was started first, so its StopAll comes
    // before the move can report completion.
    Tweens::Timer(other, 0.2f)->Then(&listener, [] { Tweens::StopAll(); });
    Tweens::MoveX(other, 1, 0.2f)->Then(&listener, Note("overtaken"));

    doomed->Destroy();
    EXPECT_TRUE(Tweens::IsRunning(thing));
    Tweens::Stop(thing);
    EXPECT_FALSE(Tweens::IsRunning(thing));
    Play(20);
    EXPECT_THAT(notes, ElementsAre("stopped"));
    EXPECT_EQ(thing->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, LoopsRestartRunBackOrAddUp) {
    for (const auto& [loop, during, after] :
         {std::tuple{Loop::RESTART, 1, 4}, {Loop::YOYO, 3, 0}, {Loop::ADD_UP, 5, 8}}) {
        // Each case needs From, as the one before leaves the object elsewhere. At 0.5 s the second
        // round is a quarter done: 1 when restarted, 4 - 1 = 3 on the way back, 4 + 1 = 5 when
        // added up.
        Tweens::MoveX(thing, 4, 0.4f)->From(0.0f)->Eased(Ease::Linear)->Looped(2, loop);
        Play(5);
        EXPECT_NEAR(X(), during, 1e-4);
        Play(5);
        EXPECT_EQ(X(), after);
    }
}

// From 0 to 340 the short way is 20 degrees back, so halfway reads 350. A relative turn keeps its
// full -360, and a quarter of it leads from 340 to 250.
TEST_F(TweenTest, RotationTakesTheShortWayUnlessRelative) {
    Tweens::Rotate(thing, 340, 0.2f)->Eased(Ease::Linear);
    Play(1);
    EXPECT_NEAR(thing->Rotation(), 350, 1e-3);
    Play(1);
    Tweens::RotateLocal(thing, -360, 0.4f)->Relative()->Eased(Ease::Linear);
    Play(1);
    EXPECT_NEAR(thing->Rotation(), 250, 1e-3);
}

TEST_F(TweenTest, ASequencePlaysInOrderAndBackInRealTime) {
    Time::SetScale(0);
    Tweens::Sequence(thing)
        ->Add(Tweens::MoveX(thing, 2, 0.2f)->Eased(Ease::Linear))
        ->With(Tweens::MoveY(thing, 1, 0.1f))
        ->Call(&listener, Note("called"))
        ->Pause(0.1f)
        ->Add(Tweens::MoveX(thing, 6, 0.2f)->Eased(Ease::Linear))
        ->Looped(2, Loop::YOYO)
        ->Unscaled();
    // One round lasts 0.5 s, including the pause at 2, and the second runs it backwards without
    // calling the callback again.
    for (const float x : {1, 2, 2, 4, 6, 4, 2, 2, 1, 0}) {
        Play(1);
        EXPECT_NEAR(X(), x, 1e-4);
    }
    EXPECT_EQ(thing->Position(), Vec3(0));
    EXPECT_THAT(notes, ElementsAre("called"));
}

TEST_F(TweenTest, OverlappingShakesEndAtHomeAndLeaveTheRulesChanceAlone) {
    thing->SetPosition(Vec2(0.1f, 0.7f));
    Generator untouched = Random::Rules();
    Tweens::Shake(thing, {1, 0}, 0.5f);
    Play(1);
    EXPECT_NE(X(), 0.1f);
    EXPECT_EQ(thing->Position().y, 0.7f);
    // Starts while the shake still displaces the object, so home cannot simply be read from its
    // current position.
    Tweens::Punch(thing, {0, 1}, 0.5f);
    Play(1);
    Tweens::Shake(thing, {1, 1}, 0.5f);
    Play(6);
    EXPECT_EQ(thing->Position(), Vec3(0.1f, 0.7f, 0));
    EXPECT_EQ(Random::Rules().Next(), untouched.Next());
}

TEST_F(TweenTest, JumpsAndPathsPassTheirHighPoint) {
    Tweens::Jump(thing, {2, 0, 0}, 3, 1, 0.2f)->Eased(Ease::Linear);
    Play(1);
    EXPECT_NEAR(Math::Distance(thing->Position(), {1, 3}), 0, 1e-4);
    Play(1);
    Tweens::Path(thing, {{2, 0, 0}, {3, 5, 0}, {4, 0, 0}}, 0.2f)->Eased(Ease::Linear);
    Play(1);
    EXPECT_NEAR(Math::Distance(thing->Position(), {3, 5}), 0, 1e-4);
}

}  // namespace
