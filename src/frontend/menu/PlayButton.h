#pragma once

#include "platform/scene/Component.h"

class Button;
class CanvasGroup;
class DedoruzurParticleToggle;
class Image;
class LoadMapData;
class ModalPanel;

namespace NubbinUI::MainMenu {

/// The main screen's road into a run: to class select and back, and on to a new run or the saved one.
class PlayButton : public Component {
public:
    static void Describe(Fields<PlayButton>& fields);

    void MovetoCharacterSelect();
    void ReturnFromCharacterSelect();
    void ConfirmRunConfigAndStartGame();
    void ContinueClicked();
    void SetUpNewGameOnLoadMapData();
    void LoadNextScene() { Load(); }
    void SaveModalCanceled();

    /// Whether the screen darkens before the load.
    bool fade = true;
    Ref<Image> fadePanel;
    Ref<LoadMapData> LoadMap;
    Ref<Button> continueButton;
    Ref<DedoruzurParticleToggle> DedoruzurParticleSystem;
    float characterSelectCameraY = 2;
    // Seconds.
    float screenFadeTime = 0.65f;
    float canvasFadeTime = 0.65f;
    float characterSelectFadeTime = 0.35f;
    float cameraMoveTime = 1.65f;

private:
    void OnCreated() override;
    void OnActivated() override;
    /// Once the scene has started, the notice tells of all that went wrong with the files, its start included.
    void OnFirstRun() override;

    Ref<ModalPanel> FindOrMakeModalPanel() const;
    void Travel(Ref<CanvasGroup> from, float fadeTime, float cameraY, void (PlayButton::*arrive)());
    void SwitchToRunConfigCanvas();
    void SwitchToMainCanvas();
    void Load();
    void DoLoad();

    Ref<ModalPanel> _modalPanel;
    Ref<ModalPanel> _modalPanelPrefab;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<CanvasGroup> _characterSelectGroup;
    float _mainCanvasCameraY = 0;
    /// Where the saved run goes on; none when no run is saved.
    std::optional<std::string> _savedScene;
    bool _isLoading = false;
};

}  // namespace NubbinUI::MainMenu
