/*
 * Gives each control a number, so that a player can press the highest first. AtFirstSight sorts a
 * control by its components, or by its name when none fits, and hands offers to ForOption or
 * ForCard, which weigh health, deck size and gold at that moment. For then withdraws offers that
 * have been pressed too often. The bands of the scale must keep their order, since the choice
 * between unlike controls rests on it alone.
 */
#include "playtest/players/Wishes.h"

#include "battle/attacks/Attack.h"
#include "hud/pause/PauseMenu.h"
#include "hud/pause/TutorialWindow.h"
#include "hud/relics/RelicIcon.h"
#include "platform/ui/Button.h"
#include "playtest/players/Sight.h"
#include "run/deck/DeckManager.h"
#include "world/rewards/UpgradeOption.h"
#include "world/scenarios/ConversationView.h"
#include "world/shop/RemoveOrbButton.h"
#include "world/shop/ShopItem.h"

namespace Wishes {

namespace {

using NubbinUI::PostBattle::UpgradeOption;

// Confirming outranks everything, so a choice once made is completed before another is begun.
// Going back ranks lowest of the positive wishes, behind answers and moving on.
constexpr float CONFIRM = 40;
constexpr float HEAL = 30;
constexpr float RELIC = 25;
constexpr float ORB = 10;
constexpr float ANSWER = 5;
constexpr float MOVE_ON = 3;
constexpr float GO_BACK = 1;

constexpr float HURT = 0.7f;
constexpr int FULL_DECK = 12;
/// What a plain orb of the first level is worth, by `WorthOf`.
constexpr float PLAIN_WORTH = 3.5f;

float WorthOf(const UpgradeOption& option) {
    constexpr float SHARE_OF_CRITS = 0.45f;
    // Keeps orbs in their band: at most 10 + 12 = 22, which stays below a relic at 25.
    constexpr float MOST = 12;
    const auto attack = option.attack();
    return attack ? std::min(MOST, Math::Mix(attack->DamagePerPeg, attack->CritDamagePerPeg, SHARE_OF_CRITS)) : 0;
}

float ForOption(const UpgradeOption& option) {
    using enum UpgradeOption::UpgradeType;
    switch (option.upgradeType) {
        case HEALTH_HEAL: return Sight::HealthShare() < HURT ? HEAL : UNWANTED;
        case INSPECT_RELIC: return RELIC;
        case INSPECT_ORB_FOR_UPGRADE: return ORB + WorthOf(option);
        case INSPECT_NEW_ORB:
            // A new orb has to beat a plain one and find room in the deck: with 11 orbs, a worth
            // of 5 gives 15, while a worth of 3.5 or a twelfth orb already in the deck gives
            // UNWANTED.
            return DeckManager::DeckSize() < FULL_DECK && WorthOf(option) > PLAIN_WORTH ? ORB + WorthOf(option)
                                                                                        : UNWANTED;
        case SKIP: return MOVE_ON;
        default: return CONFIRM;
    }
}

float ForCard(const Scenarios::Shop::ShopItem& card) {
    if (!card.IsOnSale() || card.Cost() > Sight::Gold()) return UNWANTED;
    // Checked before the deck size, so a full deck still allows relics.
    if (card.Object().Parent()->Name() == "Relics") return RELIC;
    return DeckManager::DeckSize() < FULL_DECK ? ORB : UNWANTED;
}

float ByName(const SceneObject& control) {
    // Upgrade comes to 10 + 3.5 + 1 = 14.5, so it goes ahead of a new orb worth 4, at 14, but
    // behind one worth 6, at 16.
    static const std::map<std::string, float, std::less<>> WISHES{{"Upgrade", ORB + PLAIN_WORTH + 1},
                                                                  {"OpenChest", RELIC},
                                                                  {"Finish", CONFIRM},
                                                                  {"Resume", CONFIRM},
                                                                  {"Continue", MOVE_ON},
                                                                  {"Skip", MOVE_ON},
                                                                  {"Leave", MOVE_ON},
                                                                  {"Back", GO_BACK},
                                                                  {"BackButton", GO_BACK},
                                                                  {"Close", GO_BACK},
                                                                  {"Cancel", GO_BACK},
                                                                  {"NoButton", GO_BACK}};
    if (control.Name() == "Next" && Tutorial::TutorialWindow::isOpen) return CONFIRM;
    const auto wish = WISHES.find(control.Name());
    return wish == WISHES.end() ? IGNORED : wish->second;
}

float AtFirstSight(const SceneObject& control) {
    // While paused only names count, so the offers behind the pause menu cannot draw a press.
    if (PauseMenu::Paused) return ByName(control);
    // Has to precede the checks below, which would otherwise give a wish to an offer that costs
    // too much.
    if (Sight::PriceOn(control) > Sight::Gold()) return UNWANTED;
    if (const auto option = control.Get<UpgradeOption>()) return ForOption(*option);
    if (const auto card = control.Get<Scenarios::Shop::ShopItem>()) return ForCard(*card);
    if (control.Has<NubbinUI::RemoveOrbButton>()) return UNWANTED;
    if (control.Has<ScenarioAnswerButton>()) return ANSWER;
    // Here the control that holds a relic icon is the one to press, not the icon itself.
    if (Sight::IsInScene("PostMainMenu") && control.GetInChildren<RelicIcon>() && !control.Has<RelicIcon>())
        return RELIC;
    return ByName(control);
}

}  // namespace

float For(const SceneObject& control, int timesPressed) {
    // An offer that is still there after so many presses is not going to be had.
    constexpr int PATIENCE = 3;
    const float wish = AtFirstSight(control);
    // Only wishes from 10 up to below 40 wear out. A relic at 25 drops to 0 after three presses,
    // while confirming, answering and leaving keep their wish, so there is still a way on.
    return wish >= ORB && wish < CONFIRM && timesPressed >= PATIENCE ? UNWANTED : wish;
}

}  // namespace Wishes
