#pragma once

#include "platform/core/Ref.h"

// The moments at which a component on an orb can take part in its attack.

namespace Battle::Enemies {
class Enemy;
}
namespace Battle::StatusEffects {
class PlayerStatusEffectController;
}
namespace Relics {
class RelicManager;
}

namespace Battle::Attacks::AttackBehaviours {

/// Acts on each enemy that the orb's shot or spell hits.
class IAffectEnemyOnHit {
public:
    virtual ~IAffectEnemyOnHit() = default;
    virtual void AffectEnemy(Ref<Enemies::Enemy> enemy, Ref<Relics::RelicManager> relicManager) = 0;
};

}  // namespace Battle::Attacks::AttackBehaviours

namespace Battle::Attacks::Interfaces {

/// Acts once when the orb's projectile attack is over.
class PostAttackOperation {
public:
    virtual ~PostAttackOperation() = default;
    virtual void HandleAttackFinished(Ref<StatusEffects::PlayerStatusEffectController> playerStatuses) = 0;
};

/// Changes the orb for the rest of the battle each time it is fired.
class IModifiesBattleStats {
public:
    virtual ~IModifiesBattleStats() = default;
    virtual void ModifyStatsOnFire() = 0;
};

/// Changes the orb for the rest of the run each time it is fired.
class IModifiesPermanentStats {
public:
    virtual ~IModifiesPermanentStats() = default;
    virtual void ModifyStatsOnFire() = 0;
};

}  // namespace Battle::Attacks::Interfaces
