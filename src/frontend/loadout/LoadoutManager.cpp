#include "frontend/loadout/LoadoutManager.h"

#include "frontend/input/Selection.h"
#include "frontend/loadout/LoadoutEditorOrbs.h"
#include "frontend/loadout/LoadoutEditorRelics.h"
#include "frontend/loadout/LoadoutIcon.h"
#include "frontend/menu/CharacterSelectController.h"
#include "frontend/menu/DedoruzurParticleToggle.h"
#include "frontend/menu/ScreenFades.h"
#include "frontend/menu/SelectableCharacter.h"
#include "hud/widgets/ImageCarousel.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/ClassLoadoutData.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"

namespace NubbinUI::LoadoutManager {

void LoadoutManager::Describe(Fields<LoadoutManager>& fields) {
    fields.Add("canvasFadeTime", &LoadoutManager::canvasFadeTime)
        .Add("loadoutImagePrefab", &LoadoutManager::loadoutImagePrefab)
        .Add("characterSelectController", &LoadoutManager::characterSelectController)
        .Add("characterSelectCanvasGroup", &LoadoutManager::characterSelectCanvasGroup)
        .Add("loadoutBaseDisplayCanvasGroup", &LoadoutManager::loadoutBaseDisplayCanvasGroup)
        .Add("orbImagesContainer", &LoadoutManager::orbImagesContainer)
        .Add("relicImagesContainer", &LoadoutManager::relicImagesContainer)
        .Add("orbImagesCarousel", &LoadoutManager::orbImagesCarousel)
        .Add("relicImagesCarousel", &LoadoutManager::relicImagesCarousel)
        .Add("loadoutBasePanel", &LoadoutManager::loadoutBasePanel)
        .Add("orbLoadoutEditorPanel", &LoadoutManager::orbLoadoutEditorPanel)
        .Add("relicLoadoutEditorPanel", &LoadoutManager::relicLoadoutEditorPanel)
        .Add("customLoadoutWarning", &LoadoutManager::customLoadoutWarning)
        .Add("editOrbsButton", &LoadoutManager::editOrbsButton)
        .Add("DedoruzurParticleSystem", &LoadoutManager::DedoruzurParticleSystem)
        .Add("_relicManager", &LoadoutManager::_relicManager)
        .Add("_deckManager", &LoadoutManager::_deckManager)
        .Add("ClassLoadouts", &LoadoutManager::ClassLoadouts)
        .Method("SetupDataForNewGame", &LoadoutManager::SetupDataForNewGame)
        .Method("MoveToLoadoutSelection", &LoadoutManager::MoveToLoadoutSelection)
        .Method("ReturnFromLoadoutSelection", &LoadoutManager::ReturnFromLoadoutSelection)
        .Method("Cancel", &LoadoutManager::Cancel)
        .Method("DefaultLoadout", &LoadoutManager::DefaultLoadout)
        .Method("MoveToOrbEditor", &LoadoutManager::MoveToOrbEditor)
        .Method("MoveToRelicEditor", &LoadoutManager::MoveToRelicEditor);
}
REGISTER_TYPE(LoadoutManager);

void LoadoutManager::OnCreated() {
    ClassChange(Nubbin::ClassSystem::Class::Nubbin);
    characterSelectController->OnSelectedClassChanged.Add(
        this, [this](Ref<MainMenu::SelectableCharacter> character) { ClassChange(character->characterClass); });
    orbLoadoutEditorPanel->OnAcceptButtonClicked.Add(this, &LoadoutManager::SaveStartingOrbsAndSwitchToBaseLoadout);
    orbLoadoutEditorPanel->OnCancelButtonClicked.Add(this, &LoadoutManager::ReturnToBaseLoadout);
    relicLoadoutEditorPanel->OnAcceptButtonClicked.Add(this, &LoadoutManager::SaveRelicsAndSwitchToBaseLoadout);
    relicLoadoutEditorPanel->OnCancelButtonClicked.Add(this, &LoadoutManager::ReturnToBaseLoadout);
    _relicManager->ResetRelicPools();
    StaticGameData::classLoadouts = ClassLoadouts;
}

void LoadoutManager::ClassChange(Nubbin::ClassSystem::Class newClass) {
    const auto entry = std::ranges::find(ClassLoadouts, newClass, &ClassLoadoutPairs::Class);
    if (entry == ClassLoadouts.end()) return;
    SelectedClassLoadout = entry->Loadout;
    if (!_loadout.isCustom) TakeClassDefaults();
    _relicManager->PopulateRelicPools(newClass);
    _deckManager->SetupClassOrbPools(newClass);
    StaticGameData::StartingRelics = _loadout.StartingRelics;
}

void LoadoutManager::TakeClassDefaults() {
    _loadout = {SelectedClassLoadout->StartingOrbs, SelectedClassLoadout->StartingRelics};
}

void LoadoutManager::SetupDataForNewGame() {
    Nubbin::Achievements::AchievementManager::AchievementsOn = !_loadout.isCustom;
    StaticGameData::StartingOrbs = _loadout.StartingOrbs;
    StaticGameData::StartingRelics = _loadout.StartingRelics;
    // A class picked while the screen fades would set out with this one's orbs.
    characterSelectController->isInLoadoutShowcase = true;
}

void LoadoutManager::MoveToLoadoutSelection() {
    if (!characterSelectCanvasGroup->interactable) return;
    DedoruzurParticleSystem->DisableSystem();
    PopulateOrbUI();
    PopulateRelicUI();
    ScreenFades::Dismiss(characterSelectCanvasGroup, canvasFadeTime)
        ->Then(this, &LoadoutManager::SwitchToLoadoutCanvas);
    characterSelectController->isInLoadoutShowcase = true;
}

void LoadoutManager::SwitchToLoadoutCanvas() {
    _loadoutOnOpening = _loadout;
    ScreenFades::Present(loadoutBaseDisplayCanvasGroup, canvasFadeTime);
    Selection::Offer(editOrbsButton);
}

void LoadoutManager::ReturnFromLoadoutSelection() {
    ScreenFades::Dismiss(loadoutBaseDisplayCanvasGroup, canvasFadeTime)
        ->Then(this, &LoadoutManager::SwitchToCharacterSelectCanvas);
    characterSelectController->isInLoadoutShowcase = false;
    customLoadoutWarning->SetActive(_loadout.isCustom);
}

void LoadoutManager::SwitchToCharacterSelectCanvas() {
    ScreenFades::Present(characterSelectCanvasGroup, canvasFadeTime);
    DedoruzurParticleSystem->EnableSystem();
}

void LoadoutManager::Cancel() {
    if (!loadoutBaseDisplayCanvasGroup->interactable) return;
    _loadout = _loadoutOnOpening;
    ReturnFromLoadoutSelection();
}

void LoadoutManager::DefaultLoadout() {
    TakeClassDefaults();
    PopulateOrbUI();
    PopulateRelicUI();
}

void LoadoutManager::MoveToOrbEditor() {
    loadoutBasePanel->SetActive(false);
    orbLoadoutEditorPanel->Initialize(GroupedOrbs(), _deckManager);
    orbLoadoutEditorPanel->Object().SetActive(true);
}

void LoadoutManager::MoveToRelicEditor() {
    loadoutBasePanel->SetActive(false);
    relicLoadoutEditorPanel->Initialize(_relicManager, _loadout.StartingRelics);
    relicLoadoutEditorPanel->Object().SetActive(true);
}

void LoadoutManager::SaveStartingOrbsAndSwitchToBaseLoadout() {
    _loadout.isCustom = true;
    auto& orbs = _loadout.StartingOrbs;
    orbs.clear();
    for (const auto& line : orbLoadoutEditorPanel->selectedStartingOrbs)
        orbs.insert(orbs.end(), line->Amount(), line->orbPrefab);
    ReturnToBaseLoadout();
}

void LoadoutManager::SaveRelicsAndSwitchToBaseLoadout() {
    _loadout.isCustom = true;
    _loadout.StartingRelics = relicLoadoutEditorPanel->selectedStartingRelics;
    ReturnToBaseLoadout();
}

void LoadoutManager::ReturnToBaseLoadout() {
    orbLoadoutEditorPanel->Object().SetActive(false);
    relicLoadoutEditorPanel->Object().SetActive(false);
    PopulateOrbUI();
    PopulateRelicUI();
    loadoutBasePanel->SetActive(true);
    Selection::Offer(editOrbsButton);
}

LoadoutOrbs LoadoutManager::GroupedOrbs() const {
    LoadoutOrbs groups;
    for (const auto& orb : _loadout.StartingOrbs) {
        if (std::ranges::count(groups, orb, &LoadoutOrbData::orbPrefab) > 0) continue;
        groups.push_back(
            std::make_shared<LoadoutOrbData>(orb, static_cast<int>(std::ranges::count(_loadout.StartingOrbs, orb))));
    }
    return groups;
}

void LoadoutManager::PopulateOrbUI() {
    ImageCarousel::Icons icons;
    for (const auto& group : GroupedOrbs()) {
        const auto icon = Instantiate(loadoutImagePrefab, {.parent = orbImagesContainer});
        icon->InitializeOrb(group->orbPrefab, group->Amount());
        icons.emplace_back(icon->Object());
    }
    orbImagesCarousel->Initialize(icons);
}

void LoadoutManager::PopulateRelicUI() {
    ImageCarousel::Icons icons;
    for (const auto& relic : _loadout.StartingRelics) {
        const auto icon = Instantiate(loadoutImagePrefab, {.parent = relicImagesContainer});
        icon->InitializeRelic(relic);
        icons.emplace_back(icon->Object());
    }
    relicImagesCarousel->Initialize(icons);
}

}  // namespace NubbinUI::LoadoutManager
