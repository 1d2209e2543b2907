#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Image;
class LoadMapData;
class ModalPanel;
namespace Map {
class MapControllerSaveData;
}

/// The button that starts, continues or restarts a run.
class RestartOnClick : public Component {
public:
    static void Describe(Fields<RestartOnClick>& fields);

    /// Starts a new run, after asking about the saved one if there is any.
    void ButtonClicked();
    void DeleteSaveAndLoadScene();
    void StartNewGame();
    void ContinueClicked();
    void ContinueCanceled();
    void SaveModalCanceled();
    void SetUpNewGameOnLoadMapData();
    void LoadNextScene();
    /// For the screens at the end of a run, whose save is gone already.
    void StartNewGameFromGameOverScreen();
    void StartNewGameFromWinScreen() { StartNewGameFromGameOverScreen(); }

    /// Goes to `directScene` instead of the next scene of the build order.
    bool LoadSceneDirect = false;
    std::string directScene;
    bool fade = false;
    Ref<Image> fadePanel;
    float fadeTime = 0.6f;
    Ref<LoadMapData> LoadMap;

private:
    void OnCreated() override;
    void OnActivated() override;
    /// Once the scene has started, the notice tells of all that went wrong with the files, its start included.
    void OnFirstRun() override;
    Ref<ModalPanel> FindOrMakeModalPanel() const;
    void Ask(std::string_view term, void (RestartOnClick::*yes)(), void (RestartOnClick::*no)());
    void DeleteSave();
    void FadeThen(std::function<void()> load);

    Ref<ModalPanel> _modalPanelPrefab;
    Ref<ModalPanel> _modalPanel;
    std::shared_ptr<const Map::MapControllerSaveData> _mapControllerSaveData;
};
