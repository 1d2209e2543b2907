#pragma once

#include "platform/scene/Component.h"

/// Counts the enemies defeated since the game was launched. Its object has the tag "Stats".
class StatsController : public Component {
public:
    int NumEnemiesKilled = 0;

private:
    void OnActivated() override;
    void OnFirstRun() override { Object().KeepAcrossScenes(); }
};
