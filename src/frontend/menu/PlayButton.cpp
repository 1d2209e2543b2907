/*
 * Moves the player between the main screen and class select, and from there or from a saved run
 * into the next scene. Both ways between the screens go through Travel, which fades one screen
 * out, moves the camera and then calls the method that presents the other. Both ways into a run
 * first prepare LoadMap and then call Load, so the scene that follows learns from LoadMap whether
 * the run is new or continued. The flag _isLoading shuts out travel and further starts once a load
 * has begun.
 */
#include "frontend/menu/PlayButton.h"

#include "frontend/input/Selection.h"
#include "frontend/menu/DedoruzurParticleToggle.h"
#include "frontend/menu/ScreenFades.h"
#include "hud/pause/ModalPanel.h"
#include "hud/widgets/SinWaveText.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "run/data/LoadMapData.h"
#include "run/saving/CorruptionNotice.h"
#include "run/saving/SaveManager.h"
#include "world/map/MapSaveData.h"

namespace NubbinUI::MainMenu {

void PlayButton::Describe(Fields<PlayButton>& fields) {
    fields.Add("fade", &PlayButton::fade)
        .Add("fadePanel", &PlayButton::fadePanel)
        .Add("screenFadeTime", &PlayButton::screenFadeTime)
        .Add("LoadMap", &PlayButton::LoadMap)
        .Add("_modalPanel", &PlayButton::_modalPanel)
        .Add("_modalPanelPrefab", &PlayButton::_modalPanelPrefab)
        .Add("continueButton", &PlayButton::continueButton)
        .Add("DedoruzurParticleSystem", &PlayButton::DedoruzurParticleSystem)
        .Add("_mainCanvasGroup", &PlayButton::_mainCanvasGroup)
        .Add("_characterSelectGroup", &PlayButton::_characterSelectGroup)
        .Add("characterSelectCameraY", &PlayButton::characterSelectCameraY)
        .Add("canvasFadeTime", &PlayButton::canvasFadeTime)
        .Add("characterSelectFadeTime", &PlayButton::characterSelectFadeTime)
        .Add("cameraMoveTime", &PlayButton::cameraMoveTime)
        .Method("MovetoCharacterSelect", &PlayButton::MovetoCharacterSelect)
        .Method("ReturnFromCharacterSelect", &PlayButton::ReturnFromCharacterSelect)
        .Method("ConfirmRunConfigAndStartGame", &PlayButton::ConfirmRunConfigAndStartGame)
        .Method("ContinueClicked", &PlayButton::ContinueClicked)
        .Method("SetUpNewGameOnLoadMapData", &PlayButton::SetUpNewGameOnLoadMapData)
        .Method("LoadNextScene", &PlayButton::LoadNextScene)
        .Method("SaveModalCanceled", &PlayButton::SaveModalCanceled)
        .Method("Quit", &Application::Quit);
}
REGISTER_TYPE(PlayButton);

// Remembers where the camera stands at the start, as the height to return to from class select.
void PlayButton::OnCreated() { _mainCanvasCameraY = Camera::Main()->Object().Position().y; }

void PlayButton::OnFirstRun() { Saving::ShowSaveNotices(FindOrMakeModalPanel()); }

// Looks for a panel in order of cost: the one assigned, one already in the scene, then a new one
// from the prefab under this button's canvas. The result is null when there is none and no prefab
// is set.
Ref<ModalPanel> PlayButton::FindOrMakeModalPanel() const {
    if (_modalPanel) return _modalPanel;
    if (const auto inScene = Scenes::Find<ModalPanel>()) return inScene;
    if (!_modalPanelPrefab) return nullptr;
    return Instantiate(_modalPanelPrefab, {.parent = GetInParents<Canvas>()->Object()});
}

void PlayButton::OnActivated() {
    const bool hasRun = SaveManager::Instance()->HasRunSaveData();
    const auto savedRun = hasRun ? RunSaveData::Find<Map::MapControllerSaveData>() : nullptr;
    // Kept for ContinueClicked. It stays empty when there is no run data or when that data holds
    // no map entry, and both cases count as having no saved run.
    _savedScene = savedRun ? std::optional(savedRun->SceneName) : std::nullopt;

    // With no run to continue, this button takes the first selection and its text may wave. With
    // one, the continue button is shown and the wave is switched off.
    if (!savedRun) EventSystem::Current()->firstSelected = Object();
    continueButton->Object().SetActive(savedRun != nullptr);
    if (const auto wave = GetInChildren<SinWaveText>()) wave->SetEnabled(!savedRun);
}

void PlayButton::MovetoCharacterSelect() {
    Travel(_mainCanvasGroup, canvasFadeTime, characterSelectCameraY, &PlayButton::SwitchToRunConfigCanvas);
}

void PlayButton::ReturnFromCharacterSelect() {
    DedoruzurParticleSystem->DisableSystem();
    Travel(_characterSelectGroup, characterSelectFadeTime, _mainCanvasCameraY, &PlayButton::SwitchToMainCanvas);
}

void PlayButton::Travel(Ref<CanvasGroup> from, float fadeTime, float cameraY, void (PlayButton::*arrive)()) {
    // Dismiss makes the screen non-interactable at once and Present makes it interactable again,
    // so a second press during the journey is ignored.
    if (_isLoading || !from->interactable) return;
    const auto fadeOut = ScreenFades::Dismiss(from, fadeTime);
    const auto move = Tweens::MoveY(Camera::Main()->Object(), cameraY, cameraMoveTime)->Eased(Ease::InOutSine);
    // The arrival method runs only after the whole sequence, so the new screen appears once the
    // camera is in place.
    Tweens::Sequence(this)->Add(fadeOut)->Add(move)->Then(this, arrive);
}

void PlayButton::SwitchToRunConfigCanvas() {
    // Clears the selection, so that nothing on the screen just left stays selected.
    Selection::Set(nullptr);
    ScreenFades::Present(_characterSelectGroup, canvasFadeTime);
    DedoruzurParticleSystem->EnableSystem();
}

void PlayButton::SwitchToMainCanvas() {
    // Presented before the selection is set, because Dismiss deactivated this screen at the end of
    // its fade.
    ScreenFades::Present(_mainCanvasGroup, canvasFadeTime);
    Selection::Set(Object());
}

void PlayButton::ConfirmRunConfigAndStartGame() {
    if (_isLoading) return;
    SaveManager::RequestDelete();
    SetUpNewGameOnLoadMapData();
    Load();
}

void PlayButton::ContinueClicked() {
    // The second test also guards the dereference below, as _savedScene is empty when no run is
    // saved.
    if (_isLoading || !_savedScene) return;
    LoadMap->SetUpContinue(*_savedScene);
    Load();
}

void PlayButton::SetUpNewGameOnLoadMapData() { LoadMap->SetUpNewGame(); }

void PlayButton::SaveModalCanceled() {
    Selection::Remember(Object());
    Selection::Set(Object());
}

void PlayButton::Load() {
    // Nothing in this class lowers the flag again, so it holds until the scene is gone.
    _isLoading = true;
    if (!fade) return DoLoad();
    fadePanel->Object().SetActive(true);
    fadePanel->SetEnabled(true);
    Tweens::Fade(fadePanel, 1, screenFadeTime)->From(0.0f)->Then(this, &PlayButton::DoLoad);
}

void PlayButton::DoLoad() {
    // Stops the tweens first, so that none goes on working on objects of the scene being left.
    Tweens::StopAll();
    // Relies on the build order: the scene for a run must come directly after this one, so from
    // index 1 it loads index 2.
    Scenes::Load(Scenes::Active()->BuildIndex() + 1);
}

}  // namespace NubbinUI::MainMenu
