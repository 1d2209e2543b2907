/*
 * Records the hooks of a probe component as lines of text and compares them with the order
 * expected over loading, switching, destroying and relaunching. The probe appends to one
 * class-wide list, which tests read and empty through TakeHeard. Its routines are started from
 * outside through Run, and they show which clock a wait follows and what ends a routine.
 */
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The reference stays valid across a relaunch, but the list behind it starts empty again.
std::vector<std::string>& heard = ClassWide<std::vector<std::string>>();
std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

/// Notes every hook that it hears, and can misbehave while it is created.
class HookProbe : public Component {
public:
    enum class Trick { NONE, DISABLE, DESTROY, USE_EMPTY_HANDLE };
    static inline Event<> OnPing;

    static void Describe(Fields<HookProbe>& fields) { fields.Add("trick", &HookProbe::trick); }

    // The routine has no end of its own and writes through a plain pointer, so the counter must
    // outlive it.
    Routine Count(int* counter) {
        while (true) {
            ++*counter;
            co_await NextFrame();
        }
    }

    Routine WaitForAll() {
        co_await Seconds(0.5f);
        Note("game time");
        co_await WaitForRealTime();
        co_await EndOfFrame();
        Note("end of frame");
        // A second wait for the end of the frame must last until the following frame, not resume
        // in the one that is ending.
        co_await EndOfFrame();
        Note("next end of frame");
    }

    Routine SwitchOffAndGoOn() {
        // Deactivating the object does not cut off the code that is running. The routine goes on
        // to its next wait and is dropped there.
        Object().SetActive(false);
        Note("same stretch");
        co_await NextFrame();
        Note("next stretch");
    }

    Routine FailInside() {
        co_await Fail();
        Note("after the failure");
    }

    Trick trick = Trick::NONE;

private:
    void OnCreated() override {
        Note("created");
        if (trick == Trick::DISABLE) SetEnabled(false);
        if (trick == Trick::DESTROY) Object().Destroy();
        // The probe sits on an object without a parent in the test that uses this trick, so the
        // handle is empty and the hook fails here.
        if (trick == Trick::USE_EMPTY_HANDLE) Object().Parent()->Name();
    }
    void OnActivated() override {
        Note("active");
        // Listening is renewed with each activation, so there is no matching call in
        // OnDeactivated.
        Listen(OnPing, [this] { Note("ping"); });
    }
    void OnFirstRun() override { Note("first run"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDeactivated() override { Note("inactive"); }
    void OnDestroyed() override { Note("destroyed"); }

    Routine WaitForRealTime() {
        co_await RealSeconds(0.5f);
        Note("real time");
    }
    Routine Fail() {
        co_await NextFrame();
        Object().Parent()->Name();
    }
    void Note(std::string_view what) const { heard.push_back(fmt::format("{} {}", Object().Name(), what)); }
};
REGISTER_TYPE(HookProbe);

class LifecycleTest : public GameTest {
protected:
    Ref<HookProbe> PlaceProbe() {
        const auto probe = Place("A: { components: { HookProbe: } }")->Get<HookProbe>();
        // Drops the notes of creation and activation, so a test starts with an empty list.
        TakeHeard();
        return probe;
    }
    static bool HasHeard(const std::string& note) { return std::ranges::count(heard, note) > 0; }
};

TEST_F(LifecycleTest, ASceneLoadWakesEverythingInFileOrderBeforeAnyFirstRun) {
    AddContent(R"(
        scenes:
          Probes:
            A: { components: { HookProbe: }, children: { Off: { active: false, components: { HookProbe: } } } }
            B: { components: { HookProbe: } })");
    Scenes::OnLoaded.Add(&listener, [] { heard.emplace_back("loaded"); });
    LoadScene("Probes");
    // One frame of 0.021 seconds is long enough for a single fixed update. All probes finish one
    // phase before the next begins, and the inactive child "Off" is not heard at all.
    Step(1, 0.021f);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("A created", "A active", "B created", "B active", "loaded", "A first run", "B first run",
                            "A fixed", "B fixed", "A update", "B update", "A late", "B late"));

    Scenes::FindNamed("B")->KeepAcrossScenes();
    // The load waits for the next frame, so nothing is heard until the step.
    Scenes::Load("Probes");
    EXPECT_THAT(heard, IsEmpty());
    Step(1, 0);
    EXPECT_THAT(heard, testing::IsSupersetOf({"A inactive", "A destroyed", "A created"}));
    EXPECT_FALSE(HasHeard("B inactive"));
    // The three are the kept B and the new A and B; the inactive "Off" is not counted.
    EXPECT_EQ(Scenes::FindAll<HookProbe>().size(), 3U);
}

TEST_F(LifecycleTest, WhatAComponentDoesWhileCreatedDecidesItsOtherHooks) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"DISABLE", {"A created", "A destroyed"}},
        {"DESTROY", {"A created", "A destroyed"}},
        {"USE_EMPTY_HANDLE", {"A created", "A active", "A inactive", "A destroyed"}}};
    // A probe that was not activated gets no "inactive" either. The failing hook ends early, but
    // its component lives on and runs through the remaining hooks. With DESTROY the object is
    // destroyed twice, and still notes it once.
    for (const auto& [trick, expected] : cases) {
        Place("A: { components: { HookProbe: { trick: " + trick + " } } }")->Destroy();
        Step();
        EXPECT_EQ(TakeHeard(), expected) << trick;
    }
    EXPECT_EQ(TakeLogged("A (HookProbe): used an empty handle to a SceneObject"), 1);
}

TEST_F(LifecycleTest, ADestroyedObjectLeavesSearchesAtOnceAndStaysReadableUntilTheFrameEnds) {
    const auto parent = Place("P: { children: { A: { tag: Prey, children: { B: { components: { HookProbe: } } } } } }");
    const auto doomed = parent->FindChild("A");
    const auto probe = doomed->GetInChildren<HookProbe>();
    TakeHeard();

    doomed->Destroy();
    // The second call changes nothing: "inactive" is heard once, at once, while "destroyed" waits
    // for the end of the frame.
    doomed->Destroy();
    EXPECT_THAT(TakeHeard(), ElementsAre("B inactive"));
    EXPECT_FALSE(Scenes::FindWithTag("Prey"));
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_EQ(doomed->GetInChildren<HookProbe>(), probe);

    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("B destroyed"));
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, ListeningEndsWithTheActivation) {
    const auto probe = PlaceProbe();
    probe->SetEnabled(false);
    HookProbe::OnPing();
    probe->SetEnabled(true);
    HookProbe::OnPing();
    // The single ping belongs to the second activation. A listener left over from the first would
    // add another.
    EXPECT_THAT(TakeHeard(), ElementsAre("A inactive", "A active", "A ping"));
}

TEST_F(LifecycleTest, RoutinesWaitByTheRightClock) {
    const auto probe = PlaceProbe();
    Time::SetScale(2);
    const auto running = probe->Run(probe->WaitForAll());
    // At double speed, 0.5 game seconds pass in 0.25 real ones, which is 15 steps of a sixtieth:
    // 14 are too few and the next one suffices.
    Step(14);
    EXPECT_FALSE(HasHeard("A game time"));
    Step();
    EXPECT_TRUE(HasHeard("A game time"));

    Time::SetScale(0);
    // Game time stands still now, but the 30 steps still make up 0.5 real seconds. The wait for
    // the end of the frame then completes within the last of them.
    Step(30);
    EXPECT_TRUE(HasHeard("A end of frame"));
    EXPECT_FALSE(HasHeard("A next end of frame"));
    Step();
    EXPECT_TRUE(HasHeard("A next end of frame"));
    EXPECT_FALSE(running);
}

TEST_F(LifecycleTest, ARoutineBelongsToItsObjectsActivation) {
    const auto probe = PlaceProbe();
    int count = 0;
    probe->Run(probe->Count(&count));
    // The count is 1 as soon as Run returns. Switching off the component leaves the object active,
    // so the step brings it to 2.
    probe->SetEnabled(false);
    Step();
    EXPECT_EQ(count, 2) << "it runs at once, and outlives the component's own switch";

    probe->Run(probe->SwitchOffAndGoOn());
    // On an inactive object, Run starts nothing and returns an empty handle. Activating the object
    // again revives neither this routine nor the earlier ones, so the count stays at 2.
    EXPECT_FALSE(probe->Run(probe->Count(&count)));
    probe->Object().SetActive(true);
    Step(2);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(HasHeard("A same stretch"));
    EXPECT_FALSE(HasHeard("A next stretch"));
}

TEST_F(LifecycleTest, AFailureInAnAwaitedRoutineAbandonsTheOuterOneToo) {
    const auto probe = PlaceProbe();
    const auto running = probe->Run(probe->FailInside());
    Step(2);
    EXPECT_FALSE(running);
    EXPECT_FALSE(HasHeard("A after the failure"));
    // The failure ends both routines but is logged once.
    EXPECT_EQ(TakeLogged("empty handle"), 1);
}

TEST_F(LifecycleTest, ClassWideStateStartsAfreshWithEachApplication) {
    // Being kept across scenes does not carry an object over a relaunch.
    PlaceProbe()->Object().KeepAcrossScenes();
    Time::SetScale(3);
    const int firstDraw = Random::Range(0, 1000000);
    Relaunch();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(HookProbe::OnPing.HasListeners());
    EXPECT_EQ(Time::Scale(), 1);
    // The random sequence starts over too, so the first draw comes out the same.
    EXPECT_EQ(Random::Range(0, 1000000), firstDraw);
}

TEST_F(LifecycleTest, PlacesFollowMirroredAndCollapsedParents) {
    const auto parent =
        Place("P: { position: [1, 2], scale: [-2, 2, 0], children: { C: { position: [1, 0], rotation: 30 } } }");
    const auto child = parent->Child(0);
    // The parent's scale of -2 takes the child's 1 to 1 - 2 = -1, and mirroring turns 30 degrees
    // into -30, read as 330.
    EXPECT_EQ(Vec2(child->Position()), Vec2(-1, 2));
    EXPECT_FLOAT_EQ(child->Rotation(), 330);

    child->SetParent(nullptr);
    child->SetParent(parent);
    // Changing parents keeps the place in the world, so leaving and returning restores the local
    // position.
    EXPECT_EQ(Vec2(child->LocalPosition()), Vec2(1, 0));

    parent->SetLocalScale(0);
    // With a parent scale of 0, no local position leads to (5, 5), and a plain division would give
    // infinity. The result has to stay finite.
    child->SetPosition(Vec2(5, 5));
    EXPECT_TRUE(std::isfinite(child->LocalPosition().x));
}

}  // namespace
