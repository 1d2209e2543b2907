#pragma once

#include "frontend/loadout/LoadoutOrbData.h"
#include "platform/ui/Listeners.h"

class Image;
class Text;
namespace Relics {
class Relic;
}

namespace NubbinUI::LoadoutManager {

/// A line of a loadout editor's list. While the keys or the pad have it selected, it shows its hints and takes their
/// actions.
class LoadoutEditorItem : public Component, public SelectionListener {
public:
    static void Describe(Fields<LoadoutEditorItem>& fields);

    Ref<Image> iconImage;
    Ref<Text> nameText;
    /// The hints.
    std::vector<Ref<SceneObject>> contextButtons;

protected:
    virtual void TakeCatalogActions() = 0;

private:
    void OnActivated() override;
    void OnUpdate() override;
    void OnSelect() override;
    void OnDeselect() override { ListenForControllerInput(false); }
    void ListenForControllerInput(bool listening);

    bool _listeningForControllerInput = false;
};

/// An orb of the loadout, with its count.
class LoadoutEditorOrbItem : public LoadoutEditorItem {
public:
    static void Describe(Fields<LoadoutEditorOrbItem>& fields);

    void Initialize(std::shared_ptr<LoadoutOrbData> data);
    const LoadoutOrbData& OrbData() const { return *_orbData; }
    void AddOne();
    /// A line that has gone down to 0 stays in the list.
    void DeleteOne();
    void DeleteOrb() { OnDeleteButtonClicked(this); }

    Event<Ref<LoadoutEditorOrbItem>> OnDeleteButtonClicked;
    Ref<Text> amountText;

private:
    void TakeCatalogActions() override;
    Routine DeleteOrbNextFrame();
    void SetAmount(int count);

    std::shared_ptr<LoadoutOrbData> _orbData;
};

/// A relic of the loadout.
class LoadoutEditorRelicItem : public LoadoutEditorItem {
public:
    static void Describe(Fields<LoadoutEditorRelicItem>& fields);

    void Initialize(Ref<Relics::Relic> relic);
    void DeleteRelic() { OnDeleteButtonClicked(this, _relic); }

    Event<Ref<LoadoutEditorRelicItem>, Ref<Relics::Relic>> OnDeleteButtonClicked;

private:
    void TakeCatalogActions() override;
    Routine DeleteRelicNextFrame();

    Ref<Relics::Relic> _relic;
};

}  // namespace NubbinUI::LoadoutManager
