#pragma once

#include <map>

#include "frontend/loadout/LoadoutEditor.h"

namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

namespace NubbinUI::LoadoutManager {

class LoadoutEditorRelicItem;

/// Lets the player pick the starting relics from those that they have found.
class LoadoutEditorRelics : public LoadoutEditor {
public:
    using RelicList = std::vector<Ref<Relics::Relic>>;

    static void Describe(Fields<LoadoutEditorRelics>& fields);

    void Initialize(Ref<Relics::RelicManager> relicManager, const RelicList& relics);
    /// A relic can be chosen once.
    void AddRelicToLoadout(Ref<Relics::Relic> relic);
    void SaveRelicLoadout() { OnAcceptButtonClicked(); }

    RelicList selectedStartingRelics;

private:
    void CreateRelicPoolIcons(const RelicList& pool, std::string_view caption);
    void RemoveRelicFromLoadout(Ref<LoadoutEditorRelicItem> item, Ref<Relics::Relic> relic);
    void MarkUsed(Ref<Relics::Relic> relic, bool used);

    std::map<Ref<Relics::Relic>, Ref<LoadoutIcon>> _iconDict;
};

}  // namespace NubbinUI::LoadoutManager
