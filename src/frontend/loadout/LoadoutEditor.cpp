/*
 * Runs the list and the catalog for the derived editors. They call Clear, make icons with
 * MakeCatalogIcon, end each batch with CloseCategory, and call FinishCatalog after the last one.
 * Icons not yet closed off would join whichever category is created next.
 */
#include "frontend/loadout/LoadoutEditor.h"

#include "frontend/input/Selection.h"
#include "frontend/loadout/LoadoutIcon.h"
#include "hud/tooltips/TooltipManager.h"
#include "hud/widgets/ArrowSelection.h"
#include "hud/widgets/ImageCarousel.h"
#include "platform/text/Strings.h"

namespace NubbinUI::LoadoutManager {

void LoadoutEditor::Describe(Fields<LoadoutEditor>& fields) {
    fields.Add("_listCarousel", &LoadoutEditor::_listCarousel)
        .Add("_catalogCarousel", &LoadoutEditor::_catalogCarousel)
        .Add("_listContainer", &LoadoutEditor::_listContainer)
        .Add("_catalogContainer", &LoadoutEditor::_catalogContainer)
        .Add("_entryPrefab", &LoadoutEditor::_entryPrefab)
        .Add("_catalogIconPrefab", &LoadoutEditor::_catalogIconPrefab)
        .Method("Cancel", &LoadoutEditor::Cancel);
}
REGISTER_TYPE(LoadoutEditor);

void LoadoutEditor::OnDeactivated() {
    // An icon's tooltip would otherwise outlast the closed editor.
    if (TooltipManager::Instance) TooltipManager::Instance->HideTooltip();
}

void LoadoutEditor::Clear() {
    _catalogCarousel->ClearCategories();
    _listCarousel->Initialize();
}

Ref<LoadoutIcon> LoadoutEditor::MakeCatalogIcon() {
    const auto icon = Instantiate(_catalogIconPrefab, {.parent = _catalogContainer});
    ArrowSelection::ShareEventSystem(icon->Object());
    _categoryIcons.emplace_back(icon->Object());
    return icon;
}

void LoadoutEditor::CloseCategory(std::string_view term) {
    // The exchange hands over the batch and leaves _categoryIcons empty for the next category.
    _catalogCarousel->CreateCategory(std::exchange(_categoryIcons, {}), Strings::Translate(term));
}

void LoadoutEditor::FinishCatalog() {
    _catalogCarousel->BuildNavigationPreprocessedPages();
    _catalogCarousel->SelectFirstVisibleObject();
}

Ref<SceneObject> LoadoutEditor::AddEntry() {
    const auto entry = Instantiate(_entryPrefab, {.parent = _listContainer});
    ArrowSelection::ShareEventSystem(*entry);
    _listCarousel->AddElement(entry);
    return entry;
}

void LoadoutEditor::RemoveEntry(SceneObject& entry) {
    const int index = entry.SiblingIndex();
    // Found before the removal shifts the indices. The line above is preferred: removing index 3
    // picks 2, and removing index 0 picks 1.
    const auto neighbour = _listContainer->Child(index > 0 ? index - 1 : index + 1);
    const bool wasSelected = Selection::Is(entry);
    _listCarousel->RemoveElement(entry);
    entry.Destroy();
    // If another element has the selection, it keeps it.
    if (!wasSelected) return;
    // The line above may lie on the page before.
    if (neighbour && !neighbour->IsActiveSelf()) _listCarousel->ShowPage(_listCarousel->currentPage - 1);
    // A null neighbour clears the selection, so it does not stay on the destroyed line.
    Selection::Set(neighbour);
}

void LoadoutEditor::TurnListToFirstPage() { _listCarousel->ShowPage(0); }

}  // namespace NubbinUI::LoadoutManager
