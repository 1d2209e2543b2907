#pragma once

#include "platform/scene/Scene.h"

/// Sets the speed of the game: stopped while paused, and faster when the player asks for it.
class TimescaleManager : public Component {
public:
    static inline Ref<TimescaleManager> Instance;

    /// The on-screen button's toggle, carried out by the next frame that takes speed input.
    void ManualSpeedupToggle() { _manualToggleRequested = true; }
    /// After a stop: fast again only if the Speedup action had made it so.
    void ReturnToNormalSpeed();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;

    void HandlePauseToggle(bool paused);
    void HandleSceneLoaded(Ref<Scene> scene);
    bool FollowSpeedupAction();
    void FollowManualToggle();

    bool _isSpedUp = false;
    bool _spedUpPrevRun = false;
    bool _manualToggleRequested = false;
    bool _isSpedUpManualToggle = false;
    bool _speedupToggleBlocked = true;
};
