#pragma once

#include "platform/content/Asset.h"

/// The menu's word to run start: a new run or the saved one, and on which map.
class LoadMapData : public Asset {
public:
    static void Describe(Fields<LoadMapData>& fields);

    void SetUpNewGame();
    void SetUpContinue(std::string savedScene);

    std::string NewGameScene = "ForestMap";
    std::string SceneToLoad;
    bool NewGame = false;
    bool ContinueGame = false;
};
