#pragma once

#include "platform/scene/Component.h"

namespace Battle::PegBehaviour {

/// Keeps its peg unseen.
class InvisibleOnAwake : public Component {
private:
    void OnCreated() override;
};

/// Nudges its object off its authored place, differently in each battle.
class OffsetPositionOnStart : public Component {
private:
    void OnFirstRun() override;
};

/// Keeps its object upright under a parent that turns.
class PreventRotation : public Component {
private:
    void OnUpdate() override { Object().SetRotation(0); }
};

/// A block of pegs that the shop lays under each item on offer.
class PegBlock : public Component {
public:
    static void Describe(Fields<PegBlock>& fields);

    float width = 0;
};

/// Lights its objects one by one, then puts them all out, over and over.
class FireworkMovement : public Component {
public:
    static void Describe(Fields<FireworkMovement>& fields);

    std::vector<Ref<SceneObject>> gameObjects;
    float timeBetweenToggle = 0.8f;
    int prevActiveIndex = 0;

private:
    void OnUpdate() override;
};

}  // namespace Battle::PegBehaviour
