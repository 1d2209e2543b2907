/*
 * Keeps selectedStartingOrbs and the visible lines in step. A click on a catalog icon arrives in
 * AddToStartingOrbs, and a line's delete event in DeleteOrbItem, which removes both the entry and
 * the line. Each entry is shared with its line, so there is one count and no copying back.
 */
#include "frontend/loadout/LoadoutEditorOrbs.h"

#include "frontend/loadout/LoadoutEditorItems.h"
#include "frontend/loadout/LoadoutIcon.h"
#include "run/deck/DeckManager.h"

namespace NubbinUI::LoadoutManager {

void LoadoutEditorOrbs::Describe(Fields<LoadoutEditorOrbs>& fields) {
    fields.Base<LoadoutEditor>().Method("SaveOrbLoadout", &LoadoutEditorOrbs::SaveOrbLoadout);
}
REGISTER_TYPE(LoadoutEditorOrbs);

void LoadoutEditorOrbs::Initialize(LoadoutOrbs orbs, Ref<DeckManager> deck) {
    // Removes the lines and icons of an earlier Initialize, which would otherwise stay beside the
    // new ones.
    Clear();
    CreateOrbCatalog(*deck);
    selectedStartingOrbs = std::move(orbs);
    for (const auto& data : selectedStartingOrbs) CreateOrbItem(data);
    TurnListToFirstPage();
}

void LoadoutEditorOrbs::CreateOrbCatalog(const DeckManager& deck) {
    CreateIconsFromOrbPool(deck.CommonOrbPool, "Menu/common_orbs_label");
    CreateIconsFromOrbPool(deck.UncommonOrbPool, "Menu/uncommon_orbs_label");
    CreateIconsFromOrbPool(deck.RareOrbPool, "Menu/rare_orbs_label");
    CreateIconsFromOrbPool(deck.SpecialOrbPool, "Menu/scenario_only_orbs_label");
    FinishCatalog();
}

void LoadoutEditorOrbs::CreateIconsFromOrbPool(const std::vector<Ref<SceneObject>>& pool, std::string_view caption) {
    for (const auto& orb : pool) {
        const auto icon = MakeCatalogIcon();
        // An amount of 0 leaves the icon's text blank.
        icon->InitializeOrb(orb, 0);
        // Locked orbs get an icon too, but InitializeOrb connects the click only for unlocked
        // ones.
        icon->OnOrbIconClicked.Add(this, &LoadoutEditorOrbs::AddToStartingOrbs);
        icon->SetupTooltipEventsOrb();
    }
    CloseCategory(caption);
}

void LoadoutEditorOrbs::CreateOrbItem(std::shared_ptr<LoadoutOrbData> data) {
    const auto item = AddEntry()->Get<LoadoutEditorOrbItem>();
    item->Initialize(std::move(data));
    item->OnDeleteButtonClicked.Add(this, &LoadoutEditorOrbs::DeleteOrbItem);
}

void LoadoutEditorOrbs::AddToStartingOrbs(Ref<SceneObject> orb) {
    // Matching by prefab gives each orb one line: the first click shows x1, the second x2, and
    // clicks at MOST do nothing.
    const auto line = std::ranges::find(selectedStartingOrbs, orb, &LoadoutOrbData::orbPrefab);
    if (line == selectedStartingOrbs.end()) {
        CreateOrbItem(selectedStartingOrbs.emplace_back(std::make_shared<LoadoutOrbData>(orb, 1)));
    } else if ((*line)->Amount() < LoadoutOrbData::MOST) {
        (*line)->SetAmount((*line)->Amount() + 1);
    }
}

void LoadoutEditorOrbs::DeleteOrbItem(Ref<LoadoutEditorOrbItem> item) {
    // The line holds its own share of the data, so OrbData stays valid after the entry is erased.
    std::erase_if(selectedStartingOrbs, [&](const auto& data) { return data->orbPrefab == item->OrbData().orbPrefab; });
    RemoveEntry(item->Object());
}

}  // namespace NubbinUI::LoadoutManager
