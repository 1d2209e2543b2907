/*
 * Keeps selectedStartingRelics, the visible lines and the used marks of the catalog icons in step.
 * Initialize fills the list through AddRelicToLoadout, the same path that a click takes, so all
 * three are updated together. _iconDict finds the icon that belongs to a relic.
 */
#include "frontend/loadout/LoadoutEditorRelics.h"

#include "common/ListExtensions.h"
#include "frontend/loadout/LoadoutEditorItems.h"
#include "frontend/loadout/LoadoutIcon.h"
#include "run/relics/RelicManager.h"

namespace NubbinUI::LoadoutManager {

void LoadoutEditorRelics::Describe(Fields<LoadoutEditorRelics>& fields) {
    fields.Base<LoadoutEditor>().Method("SaveRelicLoadout", &LoadoutEditorRelics::SaveRelicLoadout);
}
REGISTER_TYPE(LoadoutEditorRelics);

void LoadoutEditorRelics::Initialize(Ref<Relics::RelicManager> relicManager, const RelicList& relics) {
    Clear();
    // Relics still in the map would be skipped by CreateRelicPoolIcons and be missing from the new
    // catalog.
    _iconDict.clear();
    // Relics left in here would count as already chosen and get no line.
    selectedStartingRelics.clear();

    CreateRelicPoolIcons(relicManager->CommonRelicPool, "Menu/common_relics_label");
    CreateRelicPoolIcons(relicManager->RareRelicPool, "Menu/rare_relics_label");
    CreateRelicPoolIcons(relicManager->BossRelicPool, "Menu/boss_relics_label");
    CreateRelicPoolIcons(relicManager->RareScenarioRelicPool, "Menu/scenario_relics_label");
    CreateRelicPoolIcons(relicManager->UnavailableRelicPool, "Menu/unavailable_relics_label");
    FinishCatalog();
    // Comes after the catalog, because MarkUsed needs the icons.
    for (const auto& relic : relics) AddRelicToLoadout(relic);
}

void LoadoutEditorRelics::CreateRelicPoolIcons(const RelicList& pool, std::string_view caption) {
    for (const auto& relic : pool) {
        // A relic that is in two pools appears only under the first one's caption.
        if (_iconDict.contains(relic)) continue;
        const auto icon = _iconDict[relic] = MakeCatalogIcon();
        icon->InitializeRelic(relic);
        icon->OnRelicIconClicked.Add(this, &LoadoutEditorRelics::AddRelicToLoadout);
        icon->SetupTooltipEventsRelic();
    }
    CloseCategory(caption);
}

void LoadoutEditorRelics::AddRelicToLoadout(Ref<Relics::Relic> relic) {
    if (!NubbinUtils::ListExtensions::AddIfMissing(selectedStartingRelics, relic)) return;
    const auto item = AddEntry()->Get<LoadoutEditorRelicItem>();
    item->Initialize(relic);
    item->OnDeleteButtonClicked.Add(this, &LoadoutEditorRelics::RemoveRelicFromLoadout);
    MarkUsed(relic, true);
}

void LoadoutEditorRelics::RemoveRelicFromLoadout(Ref<LoadoutEditorRelicItem> item, Ref<Relics::Relic> relic) {
    std::erase(selectedStartingRelics, relic);
    MarkUsed(relic, false);
    RemoveEntry(item->Object());
}

void LoadoutEditorRelics::MarkUsed(Ref<Relics::Relic> relic, bool used) {
    // A relic from outside the pools has a line but no icon. Without the test, operator[] would
    // insert a null one.
    if (_iconDict.contains(relic)) _iconDict[relic]->SetUsed(used);
}

}  // namespace NubbinUI::LoadoutManager
