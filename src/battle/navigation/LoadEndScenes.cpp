/*
 * Leaves a finished battle. A win goes back to the map when there is one, and a loss loads the
 * scene set in LoseScene. Both stop all tweens first, so that none goes on working on objects of
 * the scene being left.
 */
#include "battle/navigation/LoadEndScenes.h"

#include "platform/content/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "world/map/MapController.h"

void LoadEndScenes::Describe(Fields<LoadEndScenes>& fields) {
    fields.Add("LoseScene", &LoadEndScenes::LoseScene)
        .Method("LoadWinScene", &LoadEndScenes::LoadWinScene)
        .Method("LoadLoseScene", &LoadEndScenes::LoadLoseScene);
}
REGISTER_TYPE(LoadEndScenes);

void LoadEndScenes::LoadWinScene() {
    Tweens::StopAll();
    if (const auto map = Scenes::Find<Map::MapController>()) {
        map->ProceedAfterBattle();
    } else {
        Scenes::Load("WinScene");  // a battle outside any run has no map to go back to
    }
}

void LoadEndScenes::LoadLoseScene() {
    Tweens::StopAll();
    Scenes::Load(LoseScene);
}
