#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

namespace Battle::Enemies {

class Enemy;

/// The part of an enemy that is pressed to aim at it. Its children are the markers shown while it is the target.
class TargetingUI : public Component, public PressListener {
public:
    void SetTargeting(bool status);
    /// Where shots and spells aim: the middle of the area, wherever its pivot lies.
    Vec2 Center() const;
    Ref<Enemies::Enemy> Enemy();

private:
    void OnActivated() override;
    void OnPointerDown(const PointerEvent&) override;
    Ref<Enemies::Enemy> FindEnemyInParent() const;

    Ref<Enemies::Enemy> _enemy;
};

}  // namespace Battle::Enemies
