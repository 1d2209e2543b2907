#pragma once

#include "platform/scene/Component.h"

class OrbPool;
namespace Battle::PegBehaviour {
class RandomPegField;
}

namespace NubbinUI::MainMenu {

/// The menu's board, which plays by itself: it keeps one orb falling for each unlocked class.
class MainMenuRandomOrbDrop : public Component {
public:
    /// Asks for a character to drop an orb at that point.
    static inline Event<Vec2> OnPachinkoBallDropRequest;
    static inline Event<> RequestBoardReset;

    static void Describe(Fields<MainMenuRandomOrbDrop>& fields);

    Ref<OrbPool> availableOrbs;
    /// How far above this object the orbs appear.
    float yDropOffset = 10;
    int numPachinkoBalls = 0;

private:
    void OnActivated() override;
    void OnFirstRun() override { Run(StartDropping()); }

    Routine StartDropping();
    Routine WaitAndRequest();
    Vec3 GetSpawnPos() const;
    void RequestPachinkoDrop();
    void TopUp();
    void DropPachinkoBall(Vec2 position);
    void OrbDropRequestFailed();
    void HandlePachinkoBallCreated() { ++numPachinkoBalls; }
    void HandlePachinkoDestroyed(SceneObject& orb);
    void ResetBoard();

    std::vector<Ref<Battle::PegBehaviour::RandomPegField>> _pegFields;
    /// Sent and not yet served.
    int _numDropRequests = 0;
    /// Since the last drop.
    int _numFailures = 0;
    Vec2 _nextOrbPos{0, 0};
};

}  // namespace NubbinUI::MainMenu
