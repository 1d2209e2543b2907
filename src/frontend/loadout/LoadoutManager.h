#pragma once

#include "frontend/loadout/ClassLoadoutPairs.h"
#include "frontend/loadout/LoadoutOrbData.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class DeckManager;
class DedoruzurParticleToggle;
namespace NubbinUI::MainMenu {
class CharacterSelectController;
}
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

namespace NubbinUI::LoadoutManager {

class ImageCarousel;
class LoadoutEditor;
class LoadoutEditorOrbs;
class LoadoutEditorRelics;
class LoadoutIcon;

/// Keeps the orbs and relics that the next run starts with, shows them, and hands them to the run. It follows the
/// selected class while its screen is hidden too.
class LoadoutManager : public Component {
public:
    static void Describe(Fields<LoadoutManager>& fields);

    void SetupDataForNewGame();
    void MoveToLoadoutSelection();
    void ReturnFromLoadoutSelection();
    /// Goes back with the loadout as it was when the screen opened.
    void Cancel();
    void DefaultLoadout();
    void MoveToOrbEditor();
    void MoveToRelicEditor();

    float canvasFadeTime = 0.6f;
    Ref<LoadoutIcon> loadoutImagePrefab;
    Ref<MainMenu::CharacterSelectController> characterSelectController;
    Ref<CanvasGroup> characterSelectCanvasGroup, loadoutBaseDisplayCanvasGroup;
    Ref<SceneObject> orbImagesContainer, relicImagesContainer;
    Ref<ImageCarousel> orbImagesCarousel, relicImagesCarousel;
    Ref<SceneObject> loadoutBasePanel;
    Ref<LoadoutEditorOrbs> orbLoadoutEditorPanel;
    Ref<LoadoutEditorRelics> relicLoadoutEditorPanel;
    Ref<SceneObject> customLoadoutWarning;
    Ref<SceneObject> editOrbsButton;
    Ref<DedoruzurParticleToggle> DedoruzurParticleSystem;
    std::vector<ClassLoadoutPairs> ClassLoadouts;

private:
    void OnCreated() override;

    void ClassChange(Nubbin::ClassSystem::Class newClass);
    void SetupLoadout();
    void AddStartingOrbs();
    void AddStartingRelics();
    void SwitchToLoadoutCanvas();
    void SwitchToCharacterSelectCanvas();
    void SaveStartingOrbsAndSwitchToBaseLoadout();
    void SaveRelicsAndSwitchToBaseLoadout();
    void ReturnToBaseLoadoutFromOrbEditor();
    void ReturnToBaseLoadoutFromRelicEditor();
    void ReturnToBaseLoadout();
    void PopulateOrbUI(const std::vector<Ref<SceneObject>>& orbs);
    void PopulateRelicUI(const std::vector<Ref<Relics::Relic>>& relics);

    Ref<Relics::RelicManager> _relicManager;
    Ref<DeckManager> _deckManager;
    Ref<Nubbin::ClassSystem::ClassLoadoutData> SelectedClassLoadout;
    Nubbin::ClassSystem::Class selectedClass{};
    /// One entry for each orb.
    std::vector<Ref<SceneObject>> StartingOrbs;
    std::vector<Ref<Relics::Relic>> StartingRelics;
    /// The loadout as it stood when the screen opened, for Cancel.
    std::vector<Ref<SceneObject>> _originalStartingOrbs;
    std::vector<Ref<Relics::Relic>> _originalStartingRelics;
    bool _originalHasCustomLoadout = false;
    /// The shown orbs grouped with their counts; the orb editor edits these.
    LoadoutOrbs _startingOrbData;
    /// An edited loadout survives changes of class, and switches achievements off.
    bool _hasCustomLoadout = false;
};

}  // namespace NubbinUI::LoadoutManager
