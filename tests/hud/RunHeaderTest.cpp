/*
 * Drives the interface around a battle through its real widgets: purse, speed button, header
 * canvas, relic icons and tooltips. Tests change the run by calling managers or raising game
 * events, let simulated time pass with Step or Advance, then read texts and active flags back by
 * object name. Pointer positions come from the main camera's world-to-screen mapping, so icons
 * must be placed before they are hovered or tapped. The parameterised tests at the end repeat the
 * relic walk with keyboard and gamepad.
 */
#include "HudTest.h"
#include "battle/attacks/Attack.h"
#include "battle/attacks/AttackManager.h"
#include "hud/relics/RelicIcon.h"
#include "hud/relics/RelicUI.h"
#include "hud/tooltips/Tooltip.h"
#include "hud/tooltips/TooltipKeywordDescriptions.h"
#include "hud/tooltips/TooltipManager.h"
#include "hud/widgets/ImageCarousel.h"
#include "platform/input/VirtualInput.h"
#include "platform/text/Strings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "run/gold/CurrencyManager.h"
#include "run/relics/RelicManager.h"

namespace {

using Relics::RelicManager;
using enum Relics::RelicEffect;

// Must stay a screen point without a relic under it, since tests move or tap here to make a
// tooltip go away.
constexpr Vec2 NOWHERE{20, 300};

class RunHeaderTest : public HudTest {
protected:
    static Ref<RelicIcon> Icon(Relics::RelicEffect effect) { return Scenes::Find<RelicUI>()->IconOf(effect); }
    // Tests use the result as a truth value, so it has to be null while no tooltip is up; follow
    // it only after hovering or selecting something.
    static Ref<NubbinUI::Tooltip> Tooltip() { return TooltipManager::Instance->ShownTooltip(); }
    static Ref<RelicManager> Owned() { return Content::Get<RelicManager>("RelicManager"); }

    // Moves first and waits second, so the seconds count as time spent over the point.
    void Hover(Vec2 point, float seconds) {
        VirtualInput::MoveMouse(point);
        Advance(seconds);
    }
};

TEST_F(RunHeaderTest, CoinsAddUpUntilTheOrbLeavesAndPurchasesSurviveStoppedTweens) {
    const auto purse = Currency::CurrencyManager::Instance();
    for (int coin = 0; coin < 3; ++coin) purse->AddGold(20);
    Advance(2);
    // Three gains of 20 pile up in the pending change as +60, while the amount stays at 0 until
    // the shot is over.
    EXPECT_EQ(TextOf("Gold", "Change"), "+60");
    EXPECT_EQ(TextOf("Gold", "Amount"), "0");

    // Raising the event by hand stands for the orb leaving; the null argument shows that the purse
    // needs no ball to settle.
    PachinkoBall::OnPachinkoBallDestroyed(nullptr);
    Advance(0.6f);
    EXPECT_EQ(TextOf("Gold", "Amount"), "60");

    purse->RemoveGold(50);
    // Stopping follows the purchase so that it cuts off whatever the purchase has just started.
    // The amount must still settle at 60 - 50 = 10 and the change must still hide.
    Tweens::StopAll();
    EXPECT_EQ(TextOf("Gold", "Change"), "-50");
    Advance(1.6f);
    EXPECT_EQ(TextOf("Gold", "Amount"), "10");
    EXPECT_FALSE(Widget("Gold", "Change")->IsActive());
}

TEST_F(RunHeaderTest, SpeedButtonSpeedsUpAndSaysByHowMuch) {
    Start();
    Hands(*this, Hands::Device::MOUSE).Press(Widget("Speed"));
    Step(3);
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_EQ(TextOf("Speed", "Level"), "x1.5");
}

TEST_F(RunHeaderTest, HeaderKeepsOutOfTheMainMenu) {
    // Taken once, before either scene change, so both checks look at the same canvas being
    // switched off and on again.
    const auto canvas = Widget("Header")->Get<Canvas>();
    Scenes::OnLoaded(Scenes::CreateSide("MainMenu"));
    EXPECT_FALSE(canvas->IsEnabled());
    Start();
    EXPECT_TRUE(canvas->IsEnabled());
}

TEST_F(RunHeaderTest, IconsShowCountdownsAndTheEcho) {
    Start({.relics = {BOMB_FORCE_ALWAYS, ALL_ATTACKS_ECHO}});
    const auto countdown = Icon(BOMB_FORCE_ALWAYS)->GetInChildren<Text>();
    // The text is read before each use: 3, then 2, then 1, and the third use wraps it back to 3.
    for (const char* expected : {"3", "2", "1", "3"}) {
        EXPECT_EQ(countdown->GetText(), expected);
        Owned()->AttemptUseRelic(BOMB_FORCE_ALWAYS);
    }

    PlayTurn(11);
    const auto echo = Icon(ALL_ATTACKS_ECHO)->GetInChildren<Text>();
    EXPECT_EQ(echo->GetText(), "5");
    // The wait is long enough to open the tooltip, whose text must end in the same number as the
    // icon.
    Hover(OnScreen(Icon(ALL_ATTACKS_ECHO)->Object()), 0.6f);
    EXPECT_THAT(Tooltip()->Object().FindChild("Description")->Get<Text>()->GetText(), testing::EndsWith("(+5)"));
    BattleController::OnReloadStarted();
    EXPECT_FALSE(echo->IsEnabled());
}

TEST_F(RunHeaderTest, NoIconOutlivesItsRelic) {
    Start({.relics = {BOMB_FORCE_ALWAYS}});
    Owned()->RemoveRelic(BOMB_FORCE_ALWAYS);
    EXPECT_THAT(Scenes::Find<RelicUI>()->Get<NubbinUI::LoadoutManager::ImageCarousel>()->Elements(),
                testing::IsEmpty());
    Advance(0.7f);

    // The same relic twice must give two icons, so copies are not merged, and a reset has to
    // remove both.
    for (int copy = 0; copy < 2; ++copy) Owned()->AddRelic(Owned()->consolationPrize);
    EXPECT_EQ(Scenes::FindAll<RelicIcon>().size(), 2u);
    Owned()->Reset();
    EXPECT_THAT(Scenes::FindAll<RelicIcon>(), testing::IsEmpty());
}

TEST_F(RunHeaderTest, TappedRelicExplainsItselfUntilTheNextTapElsewhere) {
    Start({.relics = {BOMB_FORCE_ALWAYS}});
    VirtualInput::Tap(OnScreen(Icon(BOMB_FORCE_ALWAYS)->Object()));
    // A tapped tooltip has to last without a pointer resting on it, which is why two seconds pass
    // before the check.
    Advance(2);
    EXPECT_TRUE(Tooltip());
    VirtualInput::Tap(NOWHERE);
    Step(3);
    EXPECT_FALSE(Tooltip());
}

TEST_F(RunHeaderTest, HoveredRelicExplainsItselfOnlyWhileHoveredEvenIfOnceClicked) {
    Start({.relics = {BOMB_FORCE_ALWAYS, ALL_ATTACKS_ECHO}});
    const Vec2 first = OnScreen(Icon(BOMB_FORCE_ALWAYS)->Object());
    VirtualInput::Click(first);
    Advance(0.5f);
    Hover(OnScreen(Icon(ALL_ATTACKS_ECHO)->Object()), 0.6f);

    // The earlier click must not pin the tooltip or shorten its delay: nothing at 0.4 seconds,
    // shown by 0.6, and gone within 0.1 of leaving.
    Hover(first, 0.4f);
    EXPECT_FALSE(Tooltip());
    Advance(0.2f);
    EXPECT_TRUE(Tooltip());
    Hover(NOWHERE, 0.1f);
    EXPECT_FALSE(Tooltip());
}

TEST_F(RunHeaderTest, KeywordBoxesAreMadeOncePerKnownKeyword) {
    const auto boxes = Place("Boxes: { base: KeywordBoxes }")->Get<NubbinUI::OrbDisplay::TooltipKeywordDescriptions>();
    // The second row repeats one keyword, once in upper-case tags, and counts it once. The third
    // must give nothing: a capitalised id, a style that is no keyword, and a known id around a
    // bare number.
    const std::pair<const char*, int> rows[] = {
        {"<style=crit>Crit</style> and <style=bomb>a bomb</style>", 2},
        {"<style=crit>Crit</style>, <STYLE=crit>crits</STYLE>", 1},
        {"<style=Crit>Crit</style> <style=accent>plain</style> <style=crit>+1.5</style>", 0},
    };
    for (const auto& [description, count] : rows) {
        EXPECT_EQ(boxes->UpdateString(description), count) << description;
        // One object serves all rows, so the falling counts 2, 1, 0 also prove that boxes of the
        // previous description are gone at once, without a frame in between.
        EXPECT_EQ(boxes->Object().ChildCount(), count) << description;
    }
}

TEST_F(RunHeaderTest, TooltipStaysOnScreenAndKeepsNoKeywordsOfTheOrbBefore) {
    AddContent("strings: { Orbs/wordy: { en: <style=crit>Crit</style> <style=bomb>bomb</style>, es: Orbe } }");
    const auto wordy = Content::GetTemplate("Stone1")->Get<Battle::Attacks::Attack>();
    wordy->locDescStrings = {"wordy"};
    Start();
    const auto silent = Orb()->Get<Battle::Attacks::Attack>();
    const Bounds view = Camera::Main()->View();

    // Anchored two units from the corner with an offset that points further out, so the tooltip
    // fits only if it is moved back inside the view.
    TooltipManager::Instance->ShowTooltipOrb(wordy, {view.max.x - 2, view.min.y + 2}, {1, -0.5f}, false);
    ASSERT_TRUE(Tooltip()->keywordDescActive());
    const Bounds boxes = Tooltip()->Object().FindChild("Keywords")->Get<RectTransform>()->WorldArea();
    EXPECT_TRUE(view.Contains(boxes.min) && view.Contains(boxes.max));

    TooltipManager::Instance->ShowTooltipOrb(silent, {0, 0}, {1, -0.5f}, false);
    EXPECT_FALSE(Tooltip()->keywordDescActive());
    TooltipManager::Instance->ShowTooltipOrb(wordy, {0, 0}, {1, -0.5f}, false);
    // The unlocked call just before fills in the keywords of this same orb, so the locked one has
    // to clear them rather than merely not add any.
    TooltipManager::Instance->ShowTooltipOrbLocked(wordy, {0, 0}, {1, -0.5f}, false);
    EXPECT_FALSE(Tooltip()->keywordDescActive());
}

/// Keys and pads read the relics through the relic-info action.
class RelicKeysTest : public RunHeaderTest, public testing::WithParamInterface<Hands::Device> {
protected:
    // Gives an empty string when no tooltip is shown, so a failed walk ends in a readable mismatch
    // instead of following a null reference.
    static std::string Explained() {
        const auto shown = Tooltip();
        return shown ? shown->Object().FindChild("Name")->Get<Text>()->GetText() : "";
    }
    static std::string NameOf(const Relics::Relic& relic) { return Strings::Translate(relic.nameKey()); }
};

TEST_P(RelicKeysTest, WalkTheBarPageByPageWhileTheBattleWaits) {
    Start();
    const auto relics = Content::All<Relics::Relic>();
    for (std::size_t i = 0; i < 16; ++i) RelicManager::OnRelicAdded(relics[i]);
    const auto bar = Scenes::Find<RelicUI>()->Get<NubbinUI::LoadoutManager::ImageCarousel>();
    Hands hands(*this, GetParam());
    hands.PickUpDevice();
    Advance(1);

    hands.Tap("RelicInfo");
    Advance(0.5f);
    // Indices run from 0 to 15, and the walk starts at 14. One step left reaches 13 and turns the
    // bar to page 0, which fits pages of fourteen.
    EXPECT_EQ(Explained(), NameOf(*relics[14]));
    hands.Tap("UIHorizontal", -1);
    Advance(0.5f);
    EXPECT_EQ(bar->currentPage, 0);
    EXPECT_EQ(Explained(), NameOf(*relics[13]));

    // While a relic is being read, these two actions must not reach the battle: no orb is
    // discarded and no shot fired. After the cancel below, the same Back does discard one.
    hands.Tap("Back");
    hands.Tap("Confirm");
    Step(2);
    EXPECT_EQ(Controller()->NumShotsDiscarded, 0);
    EXPECT_EQ(CurrentState(), State::AWAITING_SHOT);

    hands.Tap("UICancel");
    Step(2);
    EXPECT_FALSE(Tooltip());
    hands.Tap("Back");
    Step(2);
    EXPECT_EQ(Controller()->NumShotsDiscarded, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, RelicKeysTest, testing::Values(Hands::Device::KEYBOARD, Hands::Device::GAMEPAD));

}  // namespace
