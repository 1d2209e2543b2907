#pragma once

#include "platform/scene/Component.h"

namespace NubbinUI::LoadoutManager {

class ImageCarousel;
class LoadoutIcon;

/// What the orb and the relic editor share: a paged list of what is chosen, beside a paged catalog to choose from.
class LoadoutEditor : public Component {
public:
    static void Describe(Fields<LoadoutEditor>& fields);

    void Cancel() { OnCancelButtonClicked(); }

    Event<> OnAcceptButtonClicked;
    Event<> OnCancelButtonClicked;

protected:
    /// Empties the list and the catalog.
    void Clear();
    Ref<LoadoutIcon> MakeCatalogIcon();
    /// Puts the icons made since the last category under a caption.
    void CloseCategory(std::string_view term);
    void FinishCatalog();
    Ref<SceneObject> AddEntry();
    void RemoveEntry(SceneObject& entry);
    void TurnListToFirstPage();

private:
    void OnDeactivated() override;

    Ref<ImageCarousel> _listCarousel, _catalogCarousel;
    Ref<SceneObject> _listContainer, _catalogContainer;
    Ref<SceneObject> _entryPrefab;
    Ref<LoadoutIcon> _catalogIconPrefab;
    std::vector<Ref<SceneObject>> _categoryIcons;
};

}  // namespace NubbinUI::LoadoutManager
