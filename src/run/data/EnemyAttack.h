#pragma once

#include "platform/content/Asset.h"

/// How far an enemy reaches, and which animations it attacks with.
class EnemyAttack : public Asset {
public:
    static void Describe(Fields<EnemyAttack>& fields);

    int AttackRange = 2;  // slots
    std::string MeleeAttackTrigger = "sword_slash";
    std::string RangedAttackAnimation = "pea_shot";
};
