#pragma once

#include "frontend/loadout/LoadoutEditor.h"
#include "frontend/loadout/LoadoutOrbData.h"

class DeckManager;

namespace NubbinUI::LoadoutManager {

class LoadoutEditorOrbItem;

/// Lets the player pick the starting orbs from those that they have found.
class LoadoutEditorOrbs : public LoadoutEditor {
public:
    static void Describe(Fields<LoadoutEditorOrbs>& fields);

    void Initialize(LoadoutOrbs orbs, Ref<DeckManager> deck);
    /// Adds a line, or one more to the orb's line.
    void AddToStartingOrbs(Ref<SceneObject> orb);
    void SaveOrbLoadout() { OnAcceptButtonClicked(); }

    LoadoutOrbs selectedStartingOrbs;

private:
    void CreateOrbCatalog(const DeckManager& deck);
    void CreateIconsFromOrbPool(const std::vector<Ref<SceneObject>>& pool, std::string_view caption);
    void CreateOrbItem(std::shared_ptr<LoadoutOrbData> data);
    void DeleteOrbItem(Ref<LoadoutEditorOrbItem> item);
};

}  // namespace NubbinUI::LoadoutManager
