#pragma once

#include "battle/attacks/AttackHooks.h"
#include "platform/scene/Component.h"

// What an orb costs the player, or gives back, in health.

namespace Battle::Attacks {

/// Hurts the player when the orb is fired; a negative amount heals.
class AttackDamagesSelf : public Component, public Interfaces::IModifiesBattleStats {
public:
    static void Describe(Fields<AttackDamagesSelf>& fields);

    void ModifyStatsOnFire() override { IncreaseSelfDamage(); }
    void IncreaseSelfDamage();
    /// Writes the amounts into the orb's description.
    void UpdateParameters();

    float selfDamage = 3;
    float selfDamageIncrease = 0;
    bool blockable = false;

private:
    void OnLoaded() override { UpdateParameters(); }
};

/// Changes the player's maximum health when the orb is fired.
class AdjustMaxHPOnFire : public Component {
public:
    static void Describe(Fields<AdjustMaxHPOnFire>& fields);

    float maxHPChange = 2;

private:
    void OnLoaded() override;
};

/// Hurts the player when the orb is discarded; a negative amount heals.
class DamageSelfOnDiscard : public Component {
public:
    static void Describe(Fields<DamageSelfOnDiscard>& fields);

    float selfDamage = 4;
    bool unblockable = false;

private:
    void OnLoaded() override;
};

/// On a shot: hurts the player for each enemy that the shot hits.
class SelfDamagePerEnemyHit : public Component {
public:
    static void Describe(Fields<SelfDamagePerEnemyHit>& fields);

    int selfDamage = 0;

private:
    void OnActivated() override;
};

}  // namespace Battle::Attacks
