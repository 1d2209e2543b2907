/*
 * Casts a spell on one target or on its whole column, with a variant that grows with the pegs hit
 * in the battle. Fire fixes the damage and the critical state and spawns the effect; the damage
 * falls later, when the effect reports its hit, and the attack manager is told when the effect
 * ends. The target can be lost in between, so it is checked at both moments.
 */
#include "battle/attacks/TargetedAttack.h"

#include "battle/attacks/AttackManager.h"
#include "battle/attacks/SpellBehavior.h"
#include "battle/enemies/Enemy.h"
#include "battle/flow/TargetingUI.h"
#include "battle/spawning/EnemyManager.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

using Battle::Attacks::AttackManager;
using Battle::Attacks::ShotTally;
using Battle::Enemies::Enemy;

namespace {
/// Enemies whose x differs by less than this stand in one column.
constexpr float COLUMN_TOLERANCE = 0.4f;
constexpr float GROUND_SEARCH_DEPTH = 5;
}  // namespace

void TargetedAttack::Describe(Fields<TargetedAttack>& fields) {
    fields.Base<Attack>()
        .Add("_thunderPrefab", &TargetedAttack::_thunderPrefab)
        .Add("_criticalThunderPrefab", &TargetedAttack::_criticalThunderPrefab)
        .Add("verticalAttack", &TargetedAttack::verticalAttack)
        .Add("targetColumn", &TargetedAttack::targetColumn)
        .Add("targetColumnOnCrit", &TargetedAttack::targetColumnOnCrit)
        .Add("offset", &TargetedAttack::offset);
}
REGISTER_TYPE(TargetedAttack);

void TargetedAttack::Fire(Ref<Enemy> target, const ShotTally& shot) {
    _target = target;
    _hitDamage = GetDamage(shot);
    _lastAttackCrit = shot.IsCritical();
    if (HasTarget()) {
        // A critical shot that does no damage gets the ordinary effect.
        SpawnSpell(_lastAttackCrit && _hitDamage > 0 ? _criticalThunderPrefab : _thunderPrefab);
    } else {
        // No spell will appear to report its end, so the end is reported here.
        _context.attackManager->AttackAnimationEnded();
    }
}

void TargetedAttack::SpawnSpell(Ref<SceneObject> effect) {
    const auto prepare = [this](SceneObject& object) {
        PlaceSpell(object);
        const auto spell = object.Get<SpellBehavior>();
        spell->Initialize(_context.attackManager->SfxAudioSource());
        spell->OnSpellHit.Add(this, &TargetedAttack::HandleSpellHit);
        spell->OnSpellEnded.Add(this, &TargetedAttack::HandleSpellEnded);
    };
    Instantiate(effect, {.prepare = prepare});
}

void TargetedAttack::PlaceSpell(SceneObject& spell) const {
    Vec3 position = spell.Position();
    if (const auto area = TargetArea()) {
        position = Vec3(*area, 0);
        if (StrikesColumn() || verticalAttack) position.y = _target->Object().Position().y;
        if (StrikesColumn()) {
            // With the area's centre at y = 3, the target at y = 2 and the ground at y = -1, the
            // ray hits after 4 units and the effect stands at -1. Ground more than 5 units below
            // is not found, and the effect stays at the target's own y.
            const auto ground =
                PhysicsWorld::Main().CastRay(*area, {0, -1}, GROUND_SEARCH_DEPTH, LayerMask::Of({"Obstacles"}));
            if (ground) position.y = ground->point.y;
        }
    } else {
        // The effect then keeps the position it was created with, plus the offset.
        Log::Warning("Targeting UI null for enemy: {}", _target->Object().Name());
    }
    spell.SetPosition(position + offset);
}

std::optional<Vec2> TargetedAttack::TargetArea() const {
    const auto area = _target->GetInChildren<Battle::Enemies::TargetingUI>(Search::INCLUDE_INACTIVE);
    return area ? std::optional(area->Center()) : std::nullopt;
}

bool TargetedAttack::HasTarget() const { return _target && _target->Object().IsActive(); }

void TargetedAttack::HandleSpellHit() {
    // If the target is gone by now, the rest of its column is spared too; the attack still ends
    // through HandleSpellEnded.
    if (HasTarget()) HitEnemies();
}

void TargetedAttack::HandleSpellEnded() { _context.attackManager->AttackAnimationEnded(); }

void TargetedAttack::HitEnemies() {
    if (StrikesColumn()) {
        const float column = _target->Object().Position().x;
        // Runs over a copy, so that a hit may change the manager's list during the loop.
        for (const auto& enemy : std::vector(_context.attackManager->enemyManager()->Enemies)) {
            // With the target at x = 3, an enemy at 3.3 is hit and one at 3.5 is not.
            const bool inColumn = std::abs(enemy->Object().Position().x - column) < COLUMN_TOLERANCE;
            if (inColumn && enemy != _target) DealHitDamageToEnemy(enemy);
        }
    }
    // The loop leaves the target out, so it is struck once, after the others.
    DealHitDamageToEnemy(_target);
}

void TargetedAttack::DealHitDamageToEnemy(Ref<Enemy> enemy) {
    Strike(enemy);
    AffectEnemy(enemy);
    FinishHit(enemy);
}

void TargetedAttack::Strike(Ref<Enemy> enemy) const {
    enemy->DamageWithTypeMods(_hitDamage, GetDamageMod(enemy->spellAttackDamageMod));
}

void MemoryAttack::Describe(Fields<MemoryAttack>& fields) {
    fields.Base<TargetedAttack>().Add("pegsThisBattleDamageMod", &MemoryAttack::pegsThisBattleDamageMod);
}
REGISTER_TYPE(MemoryAttack);

float MemoryAttack::RememberedDamage() const {
    return pegsThisBattleDamageMod * static_cast<float>(AttackManager::NumPegsHitThisBattle);
}

float MemoryAttack::GetDamage(const ShotTally& shot, bool displayNegative) const {
    // The fraction is dropped after multiplying: 10 pegs at 0.25 make 2.5, which a DmgMult of 2
    // turns into 5, where rounding first would give 4. UpdateBattleParameters shows the bonus
    // without DmgMult, here 2.
    return TargetedAttack::GetDamage(shot, displayNegative) + std::floor(RememberedDamage() * shot.DmgMult);
}

void MemoryAttack::UpdateBattleParameters() { ShowBonus("MEM_DMG_TOTAL", Math::FloorToInt(RememberedDamage())); }

void MemoryAttack::ClearBattleParameters() { ShowBonus("MEM_DMG_TOTAL", 0); }
