#pragma once

#include "platform/scene/Component.h"

class DeckManager;
namespace NubbinUI::LoadoutManager {
class ImageCarousel;
}
namespace Relics {
class RelicManager;
}

namespace NubbinUI::RunSummary {

/// The screen after a run that shows the orbs, relics and classes found since it was last seen.
class RunSummary : public Component {
public:
    static void Describe(Fields<RunSummary>& fields);

    void LoadMainMenu();

    Ref<LoadoutManager::ImageCarousel> orbsCarousel, relicsCarousel;
    Ref<SceneObject> orbList, relicList;
    Ref<SceneObject> continueButton;
    Ref<SceneObject> newClassUnlockedInfo;
    Ref<DeckManager> deckManager;
    Ref<Relics::RelicManager> relicManager;
    Ref<SceneObject> orbCapsulePrefab, relicCapsulePrefab;

private:
    void OnActivated() override;
    void OnFirstRun() override;
    void OnUpdate() override;

    /// Each is true when it shows an icon.
    bool SetupOrbs();
    bool SetupRelics();

    bool _isControllerActive = false;
};

}  // namespace NubbinUI::RunSummary
