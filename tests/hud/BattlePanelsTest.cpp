/*
 * Compares the battle panels with the state behind them: draw pile, remaining shots, discards,
 * coming enemies, damage numbers and health. The cases start a battle, or place the health bar
 * alone, and then move time on by turns or by seconds. Several checks fall in the middle of a draw
 * or an animation, so the lengths given to Advance are part of what is tested.
 */
#include "HudTest.h"
#include "battle/attacks/Attack.h"
#include "hud/bars/DamageCountDisplay.h"
#include "hud/bars/FloatingText.h"
#include "hud/bars/UpdateSlider.h"
#include "hud/deck/DeckInfoManager.h"
#include "hud/deck/EnemyInfoManager.h"
#include "hud/deck/OrbDiscardButton.h"
#include "hud/deck/UpcomingOrbDisplay.h"
#include "hud/tooltips/OrbInfoWidget.h"
#include "platform/input/VirtualInput.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "run/deck/DeckManager.h"

namespace {

using BattlePanelsTest = HudTest;

TEST_F(BattlePanelsTest, ColumnShowsTheDrawPileInOrderAlsoAfterAReload) {
    Start({.orbs = {"Stone1", "Stone2", "Dagger1"}});
    const auto column = Scenes::Find<DeckInfoManager>();
    const auto& pile = Content::Get<DeckManager>("DeckManager")->shuffledDeck;

    // Three orbs cannot last for four turns, so the loop runs past a reload of the pile.
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_EQ(column->DisplayOrbs().size(), pile.size());
        // Compares addresses, not names, so two orbs of the same kind cannot stand in for each
        // other.
        for (std::size_t i = 0; i < pile.size(); ++i) EXPECT_EQ(pile[i], &column->DisplayOrbs()[i]->attack()->Object());
        if (!pile.empty()) {
            // The last entry is the next orb to be drawn. Its upper edge, centre plus half its
            // height, must touch the top of the column. An empty pile has no last entry, hence the
            // guard.
            const auto next = column->DisplayOrbs().back();
            EXPECT_NEAR(next->Object().Position().y + next->Height() / 2, Widget("DeckColumn", "Top")->Position().y,
                        0.01f);
        }
        EXPECT_EQ(TextOf("Details", "Name"), Orb()->Get<Battle::Attacks::Attack>()->GetNameWithLevel());
        PlayTurn(0);
    }
}

TEST_F(BattlePanelsTest, PersistentOrbKeepsItsImageAndCountsItsShots) {
    const std::string orb = OrbWith("PersistentOrb: { basePersistLevel: 2, _relicManager: RelicManager }");
    Start({.orbs = {orb, orb}});
    // Taken once, so the later checks speak of this same image and not of a new one for the
    // second, equal orb. Level 2 gives three shots: the image outlives the first two and goes with
    // the third.
    const auto image = Scenes::Find<DeckInfoManager>()->CurrentOrb();
    EXPECT_EQ(TextOf("Shots", "Count"), "x 3");
    PlayTurn(0);
    EXPECT_EQ(TextOf("Shots", "Count"), "x 2");
    PlayTurn(0);
    EXPECT_TRUE(image);
    PlayTurn(0);
    EXPECT_FALSE(image);
}

TEST_F(BattlePanelsTest, OrbFiredBeforeItsImageArrivesOffersNoDiscard) {
    Start();
    UI::OrbDisplay::OrbDiscardButton::RequestDiscard();
    // A used-up discard could by itself make CanDiscard false, so the count is put back and only
    // the early shot is left as the reason.
    Controller()->NumShotsDiscarded = 0;
    Advance(0.5f);
    PachinkoBall::OnShotFired({0, -1});
    // Proves that the shot really came while the image was still on its way; otherwise the final
    // check would say nothing about this case.
    ASSERT_TRUE(DeckInfoManager::populatingDisplayOrb);
    Advance(0.6f);
    EXPECT_FALSE(Scenes::Find<UI::OrbDisplay::OrbDiscardButton>()->CanDiscard());
}

TEST_F(BattlePanelsTest, DrawFinishesWithoutAnOrbInPlay) {
    Start();
    UI::OrbDisplay::OrbDiscardButton::RequestDiscard();
    Advance(0.5f);
    // The orb vanishes halfway through the draw. The flag must still be cleared, or the panel
    // would count as being filled for good.
    Orb()->Object().Destroy();
    Advance(0.6f);
    EXPECT_FALSE(DeckInfoManager::populatingDisplayOrb);
}

TEST_F(BattlePanelsTest, FingerHeldOnAComingOrbExplainsItUntilItLifts) {
    using NubbinUI::OrbDisplay::OrbInfoWidget;
    Start({.orbs = {"Stone1", "Stone2", "Dagger1"}});
    Hands(*this, Hands::Device::TOUCH).PickUpDevice();
    const auto coming = Scenes::Find<DeckInfoManager>()->DisplayOrbs().back();
    const Vec2 at = OnScreen(coming->Object());
    const auto boxes = [] { return Scenes::FindAll<OrbInfoWidget>().size(); };
    // Boxes may exist before the touch, so the counts below are relative to this number.
    const std::size_t scrollsOwn = boxes();

    VirtualInput::FingerDown(at);
    // After 0.1 seconds the touch is still too short for a box; after 0.3 in total there must be
    // exactly one more.
    Advance(0.1f);
    EXPECT_EQ(boxes(), scrollsOwn);
    Advance(0.2f);
    ASSERT_EQ(boxes(), scrollsOwn + 1);
    std::vector<std::string> names;
    for (const auto& box : Scenes::FindAll<OrbInfoWidget>()) {
        names.push_back(box->Object().FindDescendant("Name")->Get<Text>()->GetText());
    }
    EXPECT_THAT(names, testing::Contains(coming->attack()->GetNameWithLevel()));

    VirtualInput::FingerUp(at);
    Step(2);
    EXPECT_EQ(boxes(), scrollsOwn);
    // Lifting the finger must not count as a press that discards.
    EXPECT_EQ(Controller()->NumShotsDiscarded, 0);
}

TEST_F(BattlePanelsTest, EnemyScrollShowsTenAndCountsTheRest) {
    std::string waves;
    // Turn 50 lies far beyond this test, so the entries leave only through PopSpawn. Of 12, ten
    // are shown and two counted; after one pop it is ten and one, after two more nine and none,
    // and after the last nine the scroll is empty.
    for (int i = 0; i < 12; ++i) waves += "{ turnNumber: 50, spawnData: Dummy }, ";
    Start({.roomChanges = "waveGroups: [{ waveData: [" + waves + "] }]"});
    const auto scroll = Scenes::Find<Battle::EnemyInfoManager>();
    const auto more = Widget("More");
    const auto arrive = [&](int count) {
        for (int i = 0; i < count; ++i) scroll->PopSpawn();
        Advance(1);
        return Widget("Portraits")->ChildCount();
    };

    EXPECT_EQ(TextOf("More"), "+2");
    EXPECT_EQ(arrive(1), 10);
    EXPECT_EQ(TextOf("More"), "+1");
    EXPECT_EQ(arrive(2), 9);
    EXPECT_FALSE(more->IsActive());
    EXPECT_EQ(arrive(9), 0);
    EXPECT_LT(Widget("EnemyScroll", "Sheet")->Get<RectTransform>()->Height(), 20);
}

TEST_F(BattlePanelsTest, NumbersComeFromAPoolAndReturnToIt) {
    Start();
    const auto numbers = Scenes::Find<DamageCountDisplay>();
    const auto show = [&] { return numbers->CreateText("7", {1, 2}, Color::WHITE); };
    const auto first = show();
    // Two numbers at the same spot get different depths.
    EXPECT_LT(show()->Object().Position().z, first->Object().Position().z);
    EXPECT_FLOAT_EQ(first->Get<Text>()->color.a, 0.85f);
    // Uses up the pool: CreateText gives an empty result once no number is free.
    while (show()) {
    }

    Advance(1.1f);
    numbers->DisplayCritText(3, {0, 0}, true);
    // The first number is back in use under its old handle, with new text and no depth left over
    // from before.
    EXPECT_EQ(first->Get<Text>()->GetText(), "Crit ×3!");
    EXPECT_EQ(first->Object().Position(), Vec3(0));

    // The number must also go back when its animation is stopped instead of running to its end.
    Tweens::StopAll();
    EXPECT_FALSE(first->Object().IsActive());
}

TEST_F(BattlePanelsTest, HealthBarEasesAndNeverKeepsItsFlash) {
    const auto bar = Place("Bar: { base: HealthBar }")->GetInChildren<UpdateSlider>();
    const auto fill = Widget("Fill")->Get<Image>();
    const Color own = fill->color;

    bar->UpdateSize(0.5f);
    Advance(0.1f);
    EXPECT_EQ(fill->color, Color::WHITE);
    EXPECT_GT(bar->Get<Slider>()->Value(), 0.9f);

    // Switched off in the middle of the flash and the easing, the bar must still end in its own
    // colour and at the new value.
    bar->Object().SetActive(false);
    bar->Object().SetActive(true);
    Advance(3);
    EXPECT_EQ(fill->color, own);
    EXPECT_NEAR(bar->Get<Slider>()->Value(), 0.5f, 0.001f);

    bar->ShowSelfDamagePreview(5, 50, true);
    // 5 of 50 health is a tenth of the track.
    EXPECT_FLOAT_EQ(Widget("Preview")->Get<RectTransform>()->Width(),
                    Widget("Track")->Get<RectTransform>()->Width() / 10);
    EXPECT_TRUE(Widget("Skull"));
    bar->HideSelfDamagePreview();
    EXPECT_FALSE(Widget("Skull"));
}

}  // namespace
