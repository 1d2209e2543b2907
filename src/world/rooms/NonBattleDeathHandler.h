#pragma once

#include "platform/scene/Component.h"

class FloatVariable;

namespace Scenarios {

/// Ends the run when the player's health runs out in a room without a battle.
class NonBattleDeathHandler : public Component {
public:
    static inline Event<> NonBattleDeath;

    static void Describe(Fields<NonBattleDeathHandler>& fields);

    bool PlayerHasDied() const { return _playerDied; }

    Ref<SceneObject> gameOverObject;

private:
    void OnActivated() override;
    void CheckForDeath(float health, float previousHealth);

    Ref<FloatVariable> _playerHealth;
    bool _playerDied = false;
};

}  // namespace Scenarios
