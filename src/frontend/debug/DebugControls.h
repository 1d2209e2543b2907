#pragma once

#include "platform/scene/Component.h"

class PauseMenu;

namespace NubbinUI::TarvoDebug {

/// The developers' panel, which stays shut: it switches itself off whenever it appears.
class DebugMenu : public Component {
    void OnActivated() override { Object().SetActive(false); }
};

}  // namespace NubbinUI::TarvoDebug

/// The pause menu's hidden buttons. They work only in a debug build.
class DebugButtonController : public Component {
public:
    static void Describe(Fields<DebugButtonController>& fields);

    Ref<SceneObject> regularButtons, debugButtons, skipBattleButton;

    /// From the third click on, swaps the two sets of buttons.
    void DebugButtonClicked();
    void SkipBattle();

private:
    void OnCreated() override;

    void ShowDebugButtons(bool shown);

    Ref<PauseMenu> _pauseMenu;
    int _numClicked = 0;
};

/// In a debug build, F6 flips its objects on and off.
class DebugEnableObjects : public Component {
public:
    static void Describe(Fields<DebugEnableObjects>& fields);

    std::vector<Ref<SceneObject>> toEnable;

private:
    void OnCreated() override { SetEnabled(Application::IS_DEBUG_BUILD); }
    void OnUpdate() override;
};

/// In a debug build, F5 loads the scene again.
class MapDebug : public Component {
    void OnCreated() override { SetEnabled(Application::IS_DEBUG_BUILD); }
    void OnUpdate() override;
};
