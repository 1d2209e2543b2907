/*
 * Turns a menu button's click into a new or a continued run. Activation looks up the saved map
 * record, and ButtonClicked asks about it before anything is deleted. Yes continues the run; no
 * leads to a second question, where yes deletes the save and starts afresh and no returns the
 * selection to the button. The paths that go on set up LoadMap first and then change scene through
 * FadeThen.
 */
#include "run/startup/RestartOnClick.h"

#include "frontend/input/Selection.h"
#include "hud/pause/ModalPanel.h"
#include "platform/text/Strings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "run/data/LoadMapData.h"
#include "run/saving/CorruptionNotice.h"
#include "run/saving/SaveManager.h"
#include "world/map/MapSaveData.h"

void RestartOnClick::Describe(Fields<RestartOnClick>& fields) {
    fields.Add("LoadSceneDirect", &RestartOnClick::LoadSceneDirect)
        .Add("directScene", &RestartOnClick::directScene)
        .Add("fade", &RestartOnClick::fade)
        .Add("fadePanel", &RestartOnClick::fadePanel)
        .Add("fadeTime", &RestartOnClick::fadeTime)
        .Add("LoadMap", &RestartOnClick::LoadMap)
        .Add("_modalPanelPrefab", &RestartOnClick::_modalPanelPrefab)
        .Add("_modalPanel", &RestartOnClick::_modalPanel)
        .Method("ButtonClicked", &RestartOnClick::ButtonClicked)
        .Method("DeleteSaveAndLoadScene", &RestartOnClick::DeleteSaveAndLoadScene)
        .Method("StartNewGame", &RestartOnClick::StartNewGame)
        .Method("ContinueClicked", &RestartOnClick::ContinueClicked)
        .Method("ContinueCanceled", &RestartOnClick::ContinueCanceled)
        .Method("SaveModalCanceled", &RestartOnClick::SaveModalCanceled)
        .Method("SetUpNewGameOnLoadMapData", &RestartOnClick::SetUpNewGameOnLoadMapData)
        .Method("LoadNextScene", &RestartOnClick::LoadNextScene)
        .Method("StartNewGameFromGameOverScreen", &RestartOnClick::StartNewGameFromGameOverScreen)
        .Method("StartNewGameFromWinScreen", &RestartOnClick::StartNewGameFromWinScreen);
}
REGISTER_TYPE(RestartOnClick);

void RestartOnClick::OnCreated() {
    // A panel that is already assigned is kept. The field stays null if the scene has no panel and
    // there is no prefab to make one from.
    if (!_modalPanel) _modalPanel = FindOrMakeModalPanel();
}

void RestartOnClick::OnFirstRun() { Saving::ShowSaveNotices(_modalPanel); }

void RestartOnClick::OnActivated() {
    // Instance makes a manager if the scene has none. A null record afterwards means that there is
    // no run to continue.
    const bool hasRun = SaveManager::Instance()->HasRunSaveData();
    _mapControllerSaveData = hasRun ? RunSaveData::Find<Map::MapControllerSaveData>() : nullptr;
}

Ref<ModalPanel> RestartOnClick::FindOrMakeModalPanel() const {
    if (const auto panel = ModalPanel::InScene()) return panel;
    if (!_modalPanelPrefab) return nullptr;
    const auto panel = Instantiate(_modalPanelPrefab, {.parent = GetInParents<Canvas>()->Object()});
    // A fresh panel is closed at once, so it stays out of sight until a question opens it.
    panel->ClosePanel();
    return panel;
}

void RestartOnClick::ButtonClicked() {
    if (_mapControllerSaveData && !LoadSceneDirect) {
        return Ask("Menu/continue_game", &RestartOnClick::ContinueClicked, &RestartOnClick::ContinueCanceled);
    }
    SetUpNewGameOnLoadMapData();
    // Set after SetUpNewGame, so the direct scene stands whatever that call put there.
    if (LoadSceneDirect) LoadMap->SceneToLoad = directScene;
    LoadNextScene();
}

void RestartOnClick::ContinueClicked() {
    // Needs the record that ButtonClicked checked before it asked the question.
    LoadMap->SetUpContinue(_mapControllerSaveData->SceneName);
    LoadNextScene();
}

void RestartOnClick::ContinueCanceled() {
    Ask("Menu/start_new_game_delete_old_data", &RestartOnClick::StartNewGame, &RestartOnClick::SaveModalCanceled);
}

void RestartOnClick::Ask(std::string_view term, void (RestartOnClick::*yes)(), void (RestartOnClick::*no)()) {
    const Ref<RestartOnClick> self = this;
    _modalPanel->Choice(
        Strings::Translate(term), [self, yes] { (*self.*yes)(); }, [self, no] { (*self.*no)(); });
}

void RestartOnClick::SaveModalCanceled() {
    Selection::Remember(Object());
    Selection::Set(Object());
}

void RestartOnClick::StartNewGame() {
    DeleteSave();
    SetUpNewGameOnLoadMapData();
    LoadNextScene();
}

void RestartOnClick::DeleteSaveAndLoadScene() {
    DeleteSave();
    // DeleteSave has cleared the cached record, so ButtonClicked finds no run to ask about and
    // goes straight to a new game.
    ButtonClicked();
}

void RestartOnClick::DeleteSave() {
    SaveManager::RequestDelete();
    // ButtonClicked looks at this cached record and not at the store, so it has to go along with
    // the save.
    _mapControllerSaveData = nullptr;
}

void RestartOnClick::SetUpNewGameOnLoadMapData() { LoadMap->SetUpNewGame(); }

void RestartOnClick::LoadNextScene() {
    FadeThen([this] {
        if (LoadSceneDirect) {
            Scenes::Load(directScene);
        } else {
            // Without a direct scene, the next one in build order follows: from index 1 to index
            // 2.
            Scenes::Load(Scenes::Active()->BuildIndex() + 1);
        }
    });
}

void RestartOnClick::StartNewGameFromGameOverScreen() {
    SetUpNewGameOnLoadMapData();
    // Goes by name instead of build order, because the next index is of no use from an end screen.
    FadeThen([this] { Scenes::Load(LoadSceneDirect ? directScene : "PostMainMenu"); });
}

void RestartOnClick::FadeThen(std::function<void()> load) {
    // Without a fade, the load happens before this call returns.
    if (!fade) return load();
    fadePanel->Object().SetActive(true);
    fadePanel->SetEnabled(true);
    // The callback owns the load function, since this method returns long before the fade ends.
    // The panel goes from clear to opaque, and the remaining tweens are stopped just before the
    // scene changes.
    Tweens::Fade(fadePanel, 1, fadeTime)->From(0.0f)->Then(this, [load = std::move(load)] {
        Tweens::StopAll();
        load();
    });
}
