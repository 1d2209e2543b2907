#pragma once

#include "platform/scene/Component.h"

/// Leaves the battle when the animation of the win or the game-over sequence says so.
class LoadEndScenes : public Component {
public:
    static void Describe(Fields<LoadEndScenes>& fields);

    void LoadWinScene();
    void LoadLoseScene();

    std::string LoseScene = "LoseScene";
};
