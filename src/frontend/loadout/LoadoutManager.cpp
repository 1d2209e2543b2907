/*
 * Keeps the orb and relic lists for the next run and moves the player between character selection,
 * the loadout view and the two editors. Opening the view takes a snapshot that Cancel puts back;
 * accepting an editor overwrites one list and marks the loadout as custom. That mark decides
 * whether a class change replaces the lists. The lists reach the run through StaticGameData:
 * relics on a class change and again in SetupDataForNewGame, orbs in SetupDataForNewGame alone.
 */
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

// No method of this class assigns these fields, and OnCreated already uses the panels, the
// controller and both managers, so they have to be filled in by then.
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
    // Sets SelectedClassLoadout before the first selection event arrives, because DefaultLoadout
    // and AddStartingOrbs read through it. This needs an entry for the class in ClassLoadouts.
    ClassChange(Nubbin::ClassSystem::Class::Nubbin);
    characterSelectController->isInLoadoutShowcase = false;
    characterSelectController->OnSelectedClassChanged.Add(
        this, [this](Ref<MainMenu::SelectableCharacter> character) { ClassChange(character->characterClass); });
    // Both ways out of an editor end in ReturnToBaseLoadout. The accept handlers first copy the
    // editor's choice into the lists, while the cancel handlers leave the lists alone.
    orbLoadoutEditorPanel->OnAcceptButtonClicked.Add(this, &LoadoutManager::SaveStartingOrbsAndSwitchToBaseLoadout);
    orbLoadoutEditorPanel->OnCancelButtonClicked.Add(this, &LoadoutManager::ReturnToBaseLoadoutFromOrbEditor);
    relicLoadoutEditorPanel->OnAcceptButtonClicked.Add(this, &LoadoutManager::SaveRelicsAndSwitchToBaseLoadout);
    relicLoadoutEditorPanel->OnCancelButtonClicked.Add(this, &LoadoutManager::ReturnToBaseLoadoutFromRelicEditor);
    _relicManager->ResetRelicPools();
    StaticGameData::classLoadouts = ClassLoadouts;
}

// A class without an entry changes nothing: the former class, lists and pools stay. The loop does
// not stop at a match, so if two entries name the same class the later one wins. With a custom
// loadout the lists are kept, but SelectedClassLoadout and the pools still move on, so
// DefaultLoadout then gives the defaults of the new class.
void LoadoutManager::ClassChange(Nubbin::ClassSystem::Class newClass) {
    for (const auto& entry : ClassLoadouts) {
        if (entry.Class != newClass) continue;
        selectedClass = newClass;
        SelectedClassLoadout = entry.Loadout;
        if (!_hasCustomLoadout) {
            StartingOrbs = SelectedClassLoadout->StartingOrbs;
            StartingRelics = SelectedClassLoadout->StartingRelics;
        }
        SetupLoadout();
    }
}

void LoadoutManager::SetupLoadout() {
    _relicManager->PopulateRelicPools(selectedClass);
    _deckManager->SetupClassOrbPools(selectedClass);
    AddStartingRelics();
}

void LoadoutManager::AddStartingOrbs() {
    StaticGameData::StartingOrbs = _hasCustomLoadout ? StartingOrbs : SelectedClassLoadout->StartingOrbs;
}

void LoadoutManager::AddStartingRelics() { StaticGameData::StartingRelics = StartingRelics; }

// Has to run before the new run reads StaticGameData. An accepted relic edit changes
// StartingRelics alone, and the last class change published the list as it was then, so the relics
// are handed over again here.
void LoadoutManager::SetupDataForNewGame() {
    Nubbin::Achievements::AchievementManager::AchievementsOn = !_hasCustomLoadout;
    AddStartingOrbs();
    AddStartingRelics();
    // A class picked while the screen fades would set out with this one's orbs.
    characterSelectController->isInLoadoutShowcase = true;
}

void LoadoutManager::MoveToLoadoutSelection() {
    // A press that arrives while the character screen takes no input is dropped before any icon is
    // built or any fade begins.
    if (!characterSelectCanvasGroup->interactable) return;
    DedoruzurParticleSystem->DisableSystem();
    // The icons are built before the fade, so they are there when the canvas appears. This call
    // also fills _startingOrbData, which MoveToOrbEditor passes on.
    PopulateOrbUI(StartingOrbs);
    PopulateRelicUI(StartingRelics);
    ScreenFades::Dismiss(characterSelectCanvasGroup, canvasFadeTime)
        ->Then(this, &LoadoutManager::SwitchToLoadoutCanvas);
    // Set at once and not after the fade: the controller ignores class changes from here on, so
    // the coming snapshot belongs to the same class as the icons just built.
    if (characterSelectController->currentlySelectedInstance) characterSelectController->isInLoadoutShowcase = true;
}

void LoadoutManager::SwitchToLoadoutCanvas() {
    // Taken once for each opening and not on the way back from an editor, so Cancel undoes
    // everything accepted since the screen opened, however many edits that was.
    _originalStartingOrbs = StartingOrbs;
    _originalStartingRelics = StartingRelics;
    _originalHasCustomLoadout = _hasCustomLoadout;
    ScreenFades::Present(loadoutBaseDisplayCanvasGroup, canvasFadeTime);
    Selection::Offer(editOrbsButton);
}

void LoadoutManager::ReturnFromLoadoutSelection() {
    ScreenFades::Dismiss(loadoutBaseDisplayCanvasGroup, canvasFadeTime)
        ->Then(this, &LoadoutManager::SwitchToCharacterSelectCanvas);
    if (characterSelectController->currentlySelectedInstance) characterSelectController->isInLoadoutShowcase = false;
    // Reads the flag as it is now, which is why Cancel restores _hasCustomLoadout before it calls
    // this method.
    customLoadoutWarning->SetActive(_hasCustomLoadout);
}

void LoadoutManager::SwitchToCharacterSelectCanvas() {
    ScreenFades::Present(characterSelectCanvasGroup, canvasFadeTime);
    DedoruzurParticleSystem->EnableSystem();
}

// A loadout that was already custom when the screen opened stays custom: its lists come back with it.
void LoadoutManager::Cancel() {
    // The snapshot is taken just before this canvas is presented. A cancel that ran earlier would
    // put back the lists of the previous opening, or empty ones the first time.
    if (!loadoutBaseDisplayCanvasGroup->interactable) return;
    StartingOrbs = _originalStartingOrbs;
    StartingRelics = _originalStartingRelics;
    _hasCustomLoadout = _originalHasCustomLoadout;
    ReturnFromLoadoutSelection();
}

// Leaves the snapshot alone, so Cancel can still bring the custom lists back. With the flag
// cleared, the next class change replaces the lists again and a new game starts with achievements
// on.
void LoadoutManager::DefaultLoadout() {
    StartingOrbs = SelectedClassLoadout->StartingOrbs;
    StartingRelics = SelectedClassLoadout->StartingRelics;
    PopulateOrbUI(StartingOrbs);
    PopulateRelicUI(StartingRelics);
    _hasCustomLoadout = false;
}

void LoadoutManager::MoveToOrbEditor() {
    loadoutBasePanel->SetActive(false);
    // The editor shares the count objects that the last PopulateOrbUI built. Its changes show in
    // those counts at once, but StartingOrbs stays as it is until the player accepts.
    orbLoadoutEditorPanel->Initialize(_startingOrbData, _deckManager);
    orbLoadoutEditorPanel->Object().SetActive(true);
}

void LoadoutManager::MoveToRelicEditor() {
    loadoutBasePanel->SetActive(false);
    relicLoadoutEditorPanel->Initialize(_relicManager, StartingRelics);
    relicLoadoutEditorPanel->Object().SetActive(true);
}

void LoadoutManager::SaveStartingOrbsAndSwitchToBaseLoadout() {
    // Accepting marks the loadout as custom even if the player changed nothing.
    _hasCustomLoadout = true;
    StartingOrbs.clear();
    // Turns the counts back into one entry for each orb: a line with amount 3 and a line with
    // amount 1 give four entries. A line with amount 0 adds nothing.
    for (const auto& line : orbLoadoutEditorPanel->selectedStartingOrbs)
        StartingOrbs.insert(StartingOrbs.end(), line->Amount(), line->orbPrefab);
    ReturnToBaseLoadoutFromOrbEditor();
}

void LoadoutManager::SaveRelicsAndSwitchToBaseLoadout() {
    _hasCustomLoadout = true;
    StartingRelics = relicLoadoutEditorPanel->selectedStartingRelics;
    ReturnToBaseLoadoutFromRelicEditor();
}

void LoadoutManager::ReturnToBaseLoadoutFromOrbEditor() {
    orbLoadoutEditorPanel->Object().SetActive(false);
    ReturnToBaseLoadout();
}

void LoadoutManager::ReturnToBaseLoadoutFromRelicEditor() {
    relicLoadoutEditorPanel->Object().SetActive(false);
    ReturnToBaseLoadout();
}

// Rebuilding the lists also throws away whatever a cancelled orb editor changed in the counts.
void LoadoutManager::ReturnToBaseLoadout() {
    PopulateOrbUI(StartingOrbs);
    PopulateRelicUI(StartingRelics);
    loadoutBasePanel->SetActive(true);
    Selection::Offer(editOrbsButton);
}

// Groups the orbs by object name, in the order of their first appearance: A, B, A becomes A with 2
// and B with 1. Two different objects with the same name share a group, and the first one stands
// for both. Accepting the editor writes such a list back grouped, as A, A, B.
void LoadoutManager::PopulateOrbUI(const std::vector<Ref<SceneObject>>& orbs) {
    // The groups are new objects after this, so an editor line that still holds an old one no
    // longer affects the counts shown here.
    _startingOrbData.clear();
    for (const auto& orb : orbs) {
        const auto sameName = [&orb](const auto& group) { return group->orbPrefab->Name() == orb->Name(); };
        if (const auto group = std::ranges::find_if(_startingOrbData, sameName); group != _startingOrbData.end()) {
            (*group)->SetAmount((*group)->Amount() + 1);
        } else {
            _startingOrbData.push_back(std::make_shared<LoadoutOrbData>(orb, 1));
        }
    }
    ImageCarousel::Icons icons;
    for (const auto& group : _startingOrbData) {
        const auto icon = Instantiate(loadoutImagePrefab, {.parent = orbImagesContainer});
        icon->InitializeOrb(group->orbPrefab, group->Amount());
        icons.emplace_back(icon->Object());
    }
    orbImagesCarousel->Initialize(icons);
}

// Relics are not grouped: a relic that is in the list twice gets two icons.
void LoadoutManager::PopulateRelicUI(const std::vector<Ref<Relics::Relic>>& relics) {
    ImageCarousel::Icons icons;
    for (const auto& relic : relics) {
        const auto icon = Instantiate(loadoutImagePrefab, {.parent = relicImagesContainer});
        icon->InitializeRelic(relic);
        icons.emplace_back(icon->Object());
    }
    relicImagesCarousel->Initialize(icons);
}

}  // namespace NubbinUI::LoadoutManager
