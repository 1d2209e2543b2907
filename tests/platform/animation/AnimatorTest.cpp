/*
 * Plays a small animation set, written as content, on a figure with one nested arm and compares
 * poses, states and event counts. Triggers and parameters select the state, a frame step applies
 * it, and the clip then moves parts relative to their rest pose. A helper component on the figure
 * receives the clips' events and can raise a trigger late in the frame. Most steps last 0.0625
 * seconds, which binary floats hold exactly, so the results can be compared for equality.
 */
#include "platform/animation/Animator.h"

#include "platform/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace {

/// Counts animation events, and can set a trigger late in a frame.
class CueCounter : public Component {
public:
    // Makes the method known by name, which is how the events in the content below reach it.
    static void Describe(Fields<CueCounter>& fields) { fields.Method("Cue", &CueCounter::Cue); }
    void Cue() { ++cues; }

    int cues = 0;
    std::string lateTrigger;

private:
    // The exchange empties the name as it is read, so a late trigger is sent in one frame and not
    // repeated.
    void OnLateUpdate() override { Get<Animator>()->Trigger(std::exchange(lateTrigger, "")); }
};
REGISTER_TYPE(CueCounter);

class AnimatorTest : public GameTest {
protected:
    AnimatorTest() {
        // The swing also has a track for a wing, which the figure lacks, so a track without a
        // target has to be harmless. Its last keys are at 1, which gives the clip a length of 1.
        // Blending is 0, so no mixing of states blurs the expected poses.
        AddContent(R"(
assets:
  TestSwing:
    type: AnimationClip
    ease: Linear
    tracks:
      arm: { x: { 1: 2 }, scale: { 1: 3 }, alpha: { 1: 0 }, sprite: pegs/crit }
      wing: { rotation: 45 }
    events: { 0.5: Cue }
  TestSet:
    type: AnimationSet
    blend: 0
    parameters: { hits: 0, pace: 2.0 }
    states:
      Idle: {}
      Swing: { clip: TestSwing, on: swing, next: Idle }
      Hop: { clip: { length: 1, loop: true, tracks: { self: { y: 1 } }, events: { 0: Cue } }, while: moving, speedBy: pace }
      Crack: { clip: { length: 0.1 }, on: hits >= 2, next: Idle }
      Dead: { on: death, final: true }
  TestQuickSet: { base: TestSet, clips: { Swing: { length: 0.25 } } }
)");
        // The arm lies below the body while the clip names it without a path. Its position and
        // scale differ from the defaults, so motion that replaced the rest pose instead of
        // building on it would show.
        figure = Place(R"(
Figure:
  components: { Animator: { animations: TestSet } }
  children:
    body:
      children:
        arm: { position: [1, 1], scale: 2, sprite: pegs/regular }
)");
        counter = figure->Add<CueCounter>();
        animator = figure->Get<Animator>();
        arm = figure->FindDescendant("arm");
    }

    Ref<SceneObject> figure, arm;
    Ref<CueCounter> counter;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ATriggerIsTheCurrentStateByTheEndOfItsFrame) {
    animator->Trigger("swing");
    EXPECT_TRUE(animator->IsInTransition());
    // A trigger only marks a transition; the old state is still reported until the frame is
    // stepped.
    EXPECT_EQ(animator->StateName(), "Idle");
    Step();
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->StateLength(), 1);

    counter->lateTrigger = "death";
    Step();
    // Even a trigger raised in late update counts within the same frame. Dead is final, so the
    // swing after it starts nothing.
    EXPECT_EQ(animator->StateName(), "Dead");
    animator->Trigger("swing");
    Step();
    EXPECT_EQ(animator->StateName(), "Dead");
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, MotionIsRelativeToTheRestPoseAndEndsInIt) {
    const auto renderer = arm->Get<SpriteRenderer>();
    animator->Trigger("swing");
    Step(8, 0.0625f);
    // Eight steps make 0.5 seconds, half of the clip. x is 1 + 2 * 0.5 = 2, the scale is the
    // resting 2 times a factor halfway from 1 to 3, so 4, and alpha is halfway from 1 to 0.
    EXPECT_EQ(Vec2(arm->LocalPosition()), Vec2(2, 1));
    EXPECT_EQ(arm->LocalScale().x, 4);
    EXPECT_EQ(renderer->color.a, 0.5f);
    EXPECT_EQ(renderer->sprite->Name(), "pegs/crit");

    // Cloned in mid-swing: the copy must inherit the true rest pose, or it would settle at x = 2
    // with a half-transparent arm.
    const auto clone = Instantiate(figure);
    Step(8, 0.0625f);
    EXPECT_TRUE(animator->IsInState("Swing") && animator->NormalizedTime() >= 1) << "the end shows for a frame";
    Step();
    for (const auto& part : {arm, clone->FindDescendant("arm")}) {
        EXPECT_EQ(Vec2(part->LocalPosition()), Vec2(1, 1));
        EXPECT_EQ(part->Get<SpriteRenderer>()->color.a, 1);
        EXPECT_EQ(part->Get<SpriteRenderer>()->sprite->Name(), "pegs/regular");
    }
    EXPECT_EQ(counter->cues, 1);
}

TEST_F(AnimatorTest, CodeCanMoveAnAnimatedRoot) {
    animator->SetBool("moving", true);
    Step();
    figure->SetPosition(Vec2(5, 10));
    Step(3);
    // A position set by code becomes the new base, and the hop adds its 1 on top: 10 + 1 = 11.
    // Leaving the state takes off just that offset.
    EXPECT_EQ(Vec2(figure->Position()), Vec2(5, 11));
    animator->SetBool("moving", false);
    Step();
    EXPECT_EQ(Vec2(figure->Position()), Vec2(5, 10));
}

TEST_F(AnimatorTest, ALoopFiresOnEveryPassButNotWhileInactive) {
    animator->SetBool("moving", true);
    Step(20, 0.0625f);
    // Twenty steps are 1.25 seconds, and a pace of 2 makes that 2.5 passes. The cue at time 0 has
    // then fired at the start of passes one, two and three.
    EXPECT_EQ(animator->NormalizedTime(), 2.5f);
    EXPECT_EQ(counter->cues, 3);

    figure->SetActive(false);
    Advance(2);
    figure->SetActive(true);
    EXPECT_EQ(animator->NormalizedTime(), 2.5f);
    Step(4, 0.0625f);
    // Four more steps add half a pass, from 2.5 to 3, so the fourth pass just begins and fires its
    // cue. The two seconds spent inactive count for nothing.
    EXPECT_EQ(counter->cues, 4);
}

TEST_F(AnimatorTest, AConditionEntersItsStateOnceWhenItBecomesTrue) {
    animator->SetInt("hits", 1);
    EXPECT_FALSE(animator->IsInTransition());
    animator->SetInt("hits", 2);
    Step();
    EXPECT_EQ(animator->StateName(), "Crack");
    Advance(0.5f);
    // hits is still 2 when the short clip ends. The state is entered when the condition turns
    // true, not while it holds, so the figure stays in Idle.
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ParametersAreTypedAndUnknownOnesIgnored) {
    // The kinds come from how the set uses the names: a bare name after "on" is a trigger and one
    // after "while" a bool. hits is written 0 and is an int, while pace is written 2.0 and read as
    // a float.
    EXPECT_TRUE(animator->HasParameter("swing", ParameterType::Trigger));
    EXPECT_TRUE(animator->HasParameter("moving", ParameterType::Bool));
    EXPECT_TRUE(animator->HasParameter("hits", ParameterType::Int));
    EXPECT_EQ(animator->GetFloat("pace"), 2);
    animator->Trigger("sneeze");
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, ADerivedSetSwapsOneClipAndALoneClipPlaysOnce) {
    animator->SetAnimations(Content::Get<AnimationSet>("TestQuickSet"));
    animator->Trigger("swing");
    Step();
    // The derived set replaces the clip alone; the trigger that leads to the state still comes
    // from its base.
    EXPECT_EQ(animator->StateLength(), 0.25f);

    animator->PlayClip(Content::Get<AnimationClip>("TestSwing"));
    Advance(3);
    EXPECT_GT(animator->NormalizedTime(), 1);
    // The replacement clip has no events, so the single cue belongs to the lone clip, which runs
    // past its end without looping.
    EXPECT_EQ(counter->cues, 1);
}

TEST_F(AnimatorTest, BrokenContentIsRefused) {
    AddContent(R"(
assets:
  BadMethod: { type: AnimationSet, states: { A: { clip: { events: { 1: NoSuchMethod } } } } }
  BadState: { type: AnimationSet, states: { A: { next: B } } }
  BadParameter: { type: AnimationSet, states: { A: { on: hits > 1 } } }
  BadProperty: { type: AnimationSet, states: { A: { clip: { tracks: { self: { size: 1 } } } } } }
)");
    // The errors are expected when a set is first fetched, not when the text is added, so each
    // faulty set can be tested by itself.
    for (const char* name : {"BadMethod", "BadState", "BadParameter", "BadProperty"}) {
        EXPECT_THROW(Content::Get<AnimationSet>(name), ContentError) << name;
    }
}

}  // namespace
