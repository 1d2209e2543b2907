/*
 * Turns a press on an enemy's area into Enemy::OnEnemyClicked, to which the targeting manager
 * listens. The enemy is looked up among the parents when first needed and then kept.
 */
#include "battle/flow/TargetingUI.h"

#include "battle/enemies/Enemy.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/RectTransform.h"

namespace Battle::Enemies {

namespace {
/// The markers frame the enemy loosely; this much of their rectangle is the enemy itself.
constexpr Vec2 COLLIDER_SHARE{0.6f, 0.75f};
constexpr Vec2 COLLIDER_OFFSET{0, -0.3f};
}  // namespace

REGISTER_TYPE(TargetingUI);

void TargetingUI::OnActivated() {
    if (const auto box = Get<BoxCollider>()) {
        // Scales each axis by its own share: a rectangle of 100 by 200 gives a collider of 60 by
        // 150.
        box->SetSize(RectTransform::Of(Object()).Size() * COLLIDER_SHARE);
        box->SetOffset(COLLIDER_OFFSET);
    }
}

Vec2 TargetingUI::Center() const { return RectTransform::Of(Object()).WorldArea().Center(); }

void TargetingUI::SetTargeting(bool status) {
    // Only the children are switched. The object itself stays active, so it can still be pressed
    // while its markers are hidden.
    for (const auto& marker : Object().Children()) marker->SetActive(status);
}

void TargetingUI::OnPointerDown(const PointerEvent&) { Enemies::Enemy::OnEnemyClicked(Enemy()); }

Ref<Enemies::Enemy> TargetingUI::Enemy() {
    // A failed search is not remembered, so the next call searches and logs again.
    if (!_enemy) _enemy = FindEnemyInParent();
    return _enemy;
}

Ref<Enemies::Enemy> TargetingUI::FindEnemyInParent() const {
    const auto enemy = GetInParents<Enemies::Enemy>();
    if (!enemy) Log::Error("FindEnemyInParent(): No Enemy script found");
    return enemy;
}

}  // namespace Battle::Enemies
