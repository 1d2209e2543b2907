/*
 * Both set-up methods write the two flags as opposites and replace the scene, so a later call
 * fully overrides an earlier one. Until one has run, both flags are false and SceneToLoad is
 * empty.
 */
#include "run/data/LoadMapData.h"

void LoadMapData::Describe(Fields<LoadMapData>& fields) {
    fields.Add("NewGameScene", &LoadMapData::NewGameScene)
        .Add("SceneToLoad", &LoadMapData::SceneToLoad)
        .Add("NewGame", &LoadMapData::NewGame)
        .Add("ContinueGame", &LoadMapData::ContinueGame);
}
REGISTER_TYPE(LoadMapData);

void LoadMapData::SetUpNewGame() {
    NewGame = true;
    ContinueGame = false;
    SceneToLoad = NewGameScene;
}

void LoadMapData::SetUpContinue(std::string savedScene) {
    NewGame = false;
    ContinueGame = true;
    SceneToLoad = std::move(savedScene);
}
