#include "hud/inventory/InventoryGridPopulator.h"

#include "battle/attacks/Attack.h"
#include "frontend/input/Selection.h"
#include "hud/widgets/ButtonHandleHover.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "world/rewards/UpgradeOption.h"

using NubbinUI::PostBattle::UpgradeOption;

namespace {

// In semitones.
constexpr int LOWEST_NOTE = -8;
constexpr int HIGHEST_NOTE = 10;
constexpr int NOTE_STEP = 2;

/// Hovering along the grid plays a scale up and down.
int NoteFor(int index) {
    constexpr int RANGE = HIGHEST_NOTE - LOWEST_NOTE;
    return HIGHEST_NOTE - std::abs(index * NOTE_STEP % (2 * RANGE) - RANGE);
}

}  // namespace

void InventoryGridPopulator::Describe(Fields<InventoryGridPopulator>& fields) {
    fields.Add("dedoruzurManager", &InventoryGridPopulator::dedoruzurManager)
        .Add("deckManager", &InventoryGridPopulator::deckManager)
        .Add("relicManager", &InventoryGridPopulator::relicManager)
        .Add("upgradeOptionPrefab", &InventoryGridPopulator::upgradeOptionPrefab)
        .Add("numPerRow", &InventoryGridPopulator::numPerRow)
        .Add("onlyShowUpgrades", &InventoryGridPopulator::onlyShowUpgrades);
}
REGISTER_TYPE(InventoryGridPopulator);

void InventoryGridPopulator::OnActivated() {
    Object().DestroyChildren();

    std::vector<Ref<Button>> buttons;
    for (const auto& orb : DeckManager::completeDeck) {
        const auto attack = orb->Get<Battle::Attacks::Attack>();
        if (!attack || (onlyShowUpgrades && !attack->NextLevelPrefab)) continue;
        attack->SoftInit(deckManager, relicManager, dedoruzurManager);
        buttons.push_back(CreateButton(orb, static_cast<int>(buttons.size())));
    }
    LinkNavigation(buttons);
    Canvas::LayOutNow();

    _firstButton = Object().Child(0);
    Selection::Offer(_firstButton);
}

Ref<Button> InventoryGridPopulator::CreateButton(Ref<SceneObject> orb, int index) {
    const Ref<SceneObject> button = Instantiate(upgradeOptionPrefab, {.parent = Object()});
    const Ref<UpgradeOption> option = button->Get<UpgradeOption>();
    option->SetSpecifiedOrb(orb);
    option->upgradeType = UpgradeOption::UpgradeType::INSPECT_ORB_FOR_UPGRADE;
    button->Get<UI::ButtonHandleHover>()->noteOffset = NoteFor(index);
    return button->Get<Button>();
}

void InventoryGridPopulator::LinkNavigation(const std::vector<Ref<Button>>& buttons) const {
    const int count = static_cast<int>(buttons.size());
    const auto at = [&](int index) { return index >= 0 && index < count ? buttons[index] : nullptr; };
    for (int i = 0; i < count; ++i) {
        buttons[i]->navigation = {Navigation::Mode::EXPLICIT, at(i - 1), at(i + 1), at(i - numPerRow),
                                  at(i + numPerRow)};
    }
}
