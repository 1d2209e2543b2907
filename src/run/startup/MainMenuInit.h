#pragma once

#include "platform/scene/Component.h"

/// Leads from the first scene, which only makes what is kept for good, to the main menu.
class MainMenuInit : public Component {
    void OnFirstRun() override;
};
