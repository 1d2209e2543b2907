#pragma once

#include "platform/scene/Component.h"
#include "run/data/Class.h"

class Animator;
class Camera;
class DeckManager;
namespace Relics {
class RelicManager;
class RelicSet;
}  // namespace Relics

/// For recording: the heroes run across the screen with enemies at their heels.
class WembaMakeDudesRun : public Component {
public:
    static void Describe(Fields<WembaMakeDudesRun>& fields);

    Ref<Animator> nubbin;
    std::vector<Ref<Animator>> playerCharacters, enemies;
    float moveOffset = 20;
    float nubbinMoveTime = 10;
    float playerMoveTime = 8;
    float enemyMoveTime = 10;

private:
    void OnFirstRun() override;
};

namespace NubbinDebug {

/// For recording: the hero walks up and stops, then the camera pans on to what it has met.
class DragonTrailerScene : public Component {
public:
    static void Describe(Fields<DragonTrailerScene>& fields);

    Ref<SceneObject> nubbin;
    Ref<Animator> nubbinAnimator;
    Ref<Camera> cam;
    Vec2 nubbinEndPos{0, 0}, cameraEndPos{0, 0};
    float nubbinMoveTime = 2;
    float cameraMoveTime = 4;

private:
    void OnActivated() override;
};

/// Fills a class's orb pools, for a scene that is started outside a run.
class DebugPopulateOrbs : public Component {
public:
    static void Describe(Fields<DebugPopulateOrbs>& fields);

    Ref<DeckManager> deckManager;
    Nubbin::ClassSystem::Class playerClass{};

private:
    void OnCreated() override;
};

/// Puts every relic into the pool of its own rarity, for a scene that is started outside a run.
class DebugPopulateRelics : public Component {
public:
    static void Describe(Fields<DebugPopulateRelics>& fields);

    Ref<Relics::RelicManager> rm;
    Ref<Relics::RelicSet> globalRelics;

private:
    void OnCreated() override;
};

}  // namespace NubbinDebug
