/*
 * Fills a row of buttons with randomly drawn orbs, prices them and links them for moving the
 * selection by direction. Initialize draws first and prices second, because a price depends on the
 * orb its button was given. A button's active flag says whether it belongs to the row:
 * GenerateAddableOrbs sets it, DisableAddButton clears it and LinkOffers reads it, so the links
 * have to be rebuilt after either change.
 */
#include "world/rewards/PopulateSuggestionOrbs.h"

#include "battle/attacks/Attack.h"
#include "common/ListExtensions.h"
#include "frontend/input/Selection.h"
#include "platform/ui/Button.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/SimpleCostText.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "world/rewards/UpgradeOption.h"

using Battle::Attacks::Attack;
using NubbinUtils::ListExtensions::Contains;
using Relics::RelicEffect;

namespace {

constexpr int USUAL_OFFERS = 3;
constexpr int MOST_REDRAWS = 21;
constexpr int FLOORS_WITHOUT_LEVEL_UPS = 5;

/// The deeper the run, the likelier an orb comes a level higher, or two.
Ref<SceneObject> RollLevel(Ref<SceneObject> orb) {
    // A count of 25 floors gives a depth of 20, so a chance of 0.2 for the first level and 0.1 for
    // the second, which is rolled only after the first has succeeded. At five floors or fewer the
    // chances are zero or below, and the orb stays as drawn.
    const auto depth = static_cast<float>(StaticGameData::totalFloorCount - FLOORS_WITHOUT_LEVEL_UPS);
    for (const float chance : {depth / 100, depth / 200}) {
        const auto nextLevel = orb->Get<Attack>()->NextLevelPrefab;
        if (Random::Value() >= chance || !nextLevel) break;
        orb = nextLevel;
    }
    return orb;
}

// A missing control counts as hidden, so DisableAddButton can pass the empty link at either end of
// the row.
bool Shows(Ref<Selectable> control) { return control && control->Object().IsActiveSelf(); }

}  // namespace

void PopulateSuggestionOrbs::Describe(Fields<PopulateSuggestionOrbs>& fields) {
    fields.Add("addOrbButtons", &PopulateSuggestionOrbs::addOrbButtons)
        .Add("potentialDownButtons", &PopulateSuggestionOrbs::potentialDownButtons)
        .Add("dedoruzurManager", &PopulateSuggestionOrbs::dedoruzurManager)
        .Add("deckManager", &PopulateSuggestionOrbs::deckManager)
        .Add("relicManager", &PopulateSuggestionOrbs::relicManager);
}
REGISTER_TYPE(PopulateSuggestionOrbs);

void PopulateSuggestionOrbs::Initialize(int basePrice) {
    if (addOrbButtons.size() < USUAL_OFFERS) {
        Log::Error("PopulateSuggestionOrbs::CreateNewOrbOptions(): addOrbButtons wasn't populated with enough objects");
        return;
    }
    GenerateAddableOrbs();
    UpdateOrbAdditionCosts(basePrice);
}

void PopulateSuggestionOrbs::GenerateAddableOrbs() {
    const int offers = CountOffers();
    std::vector<Orb> drawn;
    for (const auto& button : addOrbButtons) {
        // With four offers and six buttons, the first four come on and the last two go off. Fewer
        // buttons than offers cut the row short.
        const bool isOffered = std::ssize(drawn) < offers;
        button->Object().SetActive(isOffered);
        if (!isOffered) continue;

        // Remembers the orb as drawn, before its level is raised. A raised orb would not match its
        // entry in the pool, and the same orb could come up twice at different levels.
        drawn.push_back(DrawOrb(drawn));
        const Orb orb = RollLevel(drawn.back());
        orb->Get<Attack>()->SoftInit(deckManager, relicManager, dedoruzurManager);
        button->SetSpecifiedOrb(orb);
        button->upgradeType = NubbinUI::PostBattle::UpgradeOption::UpgradeType::INSPECT_NEW_ORB;
    }
    LinkOffers();
    Selection::Offer(addOrbButtons.front()->Object());
}

int PopulateSuggestionOrbs::CountOffers() const {
    int offers = USUAL_OFFERS;
    for (const auto effect : {RelicEffect::ADDITIONAL_ORB_RELIC_OPTIONS, RelicEffect::ADDITIONAL_NUBBIN_CHOICES}) {
        if (relicManager->AttemptUseRelic(effect)) ++offers;
    }
    return offers;
}

PopulateSuggestionOrbs::Orb PopulateSuggestionOrbs::DrawOrb(const std::vector<Orb>& alreadyDrawn) const {
    const auto& pool = deckManager->GetRandomOrbPool();
    Orb orb = Random::Pick(pool);
    // One pick and at most 21 redraws. A pool with just two different orbs cannot fill a third
    // place, so the limit ends the loop and the duplicate is accepted.
    for (int redraws = 0; Contains(alreadyDrawn, orb); ++redraws) {
        if (redraws == MOST_REDRAWS) {
            Log::Warning(
                "While Loop hit max count while trying to avoid duplicate orbs.Possible Orb pool misconfiguration for "
                "the pool of {}",
                orb->Name());
            break;
        }
        orb = Random::Pick(pool);
    }
    return orb;
}

void PopulateSuggestionOrbs::LinkOffers() const {
    const auto below = std::ranges::find_if(potentialDownButtons, Shows);
    Ref<Selectable> previous;
    for (const auto& option : addOrbButtons) {
        const auto button = option->Get<Selectable>();
        if (!Shows(button)) continue;
        button->navigation.down = below == potentialDownButtons.end() ? nullptr : *below;
        button->navigation.left = previous;
        // Stays empty until a later showing button sets it. With A, a hidden B and C, A points
        // right to C, C points left to A, and nothing lies right of C.
        button->navigation.right = nullptr;
        if (previous) previous->navigation.right = button;
        previous = button;
    }
}

int PopulateSuggestionOrbs::PriceOf(Orb orb, int basePrice) const {
    if (!orb) return basePrice;
    // Doubles the orb's surcharge alone: a base of 10 and a surcharge of 5 make 15, or 20 with the
    // relic.
    const int factor = relicManager->RelicEffectActive(RelicEffect::DOUBLE_COINS_AND_PRICES) ? 2 : 1;
    return basePrice + factor * orb->Get<Attack>()->PostBattleAddLevelCostMod();
}

void PopulateSuggestionOrbs::UpdateOrbAdditionCosts(int basePrice) const {
    for (const auto& button : addOrbButtons) {
        if (const auto price = button->GetInChildren<Currency::SimpleCostText>(Search::INCLUDE_INACTIVE)) {
            price->SetGold(PriceOf(button->SpecifiedOrb(), basePrice));
        }
    }
}

void PopulateSuggestionOrbs::DisableAddButton(Orb orb) const {
    for (const auto& button : addOrbButtons) {
        if (button->SpecifiedOrb() != orb) continue;
        button->Object().SetActive(false);
        const Navigation& links = button->Get<Selectable>()->navigation;
        // Prefers left, then right, then below. Of A, B and C, taking B off selects A, and taking
        // A off selects C.
        const auto heir = Shows(links.left) ? links.left : (Shows(links.right) ? links.right : links.down);
        if (heir) Selection::Offer(heir->Object());
        LinkOffers();
    }
}
