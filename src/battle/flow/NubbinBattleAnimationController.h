#pragma once

#include "platform/scene/Component.h"

class Animator;

/// Plays the character's attack and throw, and tells when each reaches the moment of release.
class NubbinBattleAnimationController : public Component {
public:
    /// Seconds after which a release that the clip never reported is raised all the same.
    static constexpr float ANIMATION_TIMEOUT_TIME = 1.1f;

    static inline Event<> OnFirePoint;
    static inline Event<> OnLobPoint;

    static void Describe(Fields<NubbinBattleAnimationController>& fields);

    void DoAttackAnimation(const std::string& trigger);
    void DoLobAnimation();
    // Called by the clips.
    void AttackPointReached();
    void LobPointReached();

    bool EatenBySlimeBoss = false;

private:
    void OnActivated() override;
    Routine WatchForFirePoint();
    Routine WatchForLobPoint();

    Ref<Animator> _animator;
    Ref<RunningRoutine> _firePointWatchdog;
    Ref<RunningRoutine> _lobPointWatchdog;
};
