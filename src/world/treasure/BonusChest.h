#pragma once

#include "board/pegs/Peg.h"

class AudioClip;
class NavOnlyController;

namespace Scenarios {
/// Plays the fanfare, takes the orbs out of play, and loads the treasure room as a bonus chest when the sound ends.
void LeaveForBonusChest(NavOnlyController& navigation, const Component& soundOwner, Ref<AudioClip> fanfare,
                        const std::string& scene);
}  // namespace Scenarios

namespace Tarvo::Scenarios {

/// Sends the player to a rare chest when every bomb on another room's board has gone off.
class ScenarioNavigationBonusChest : public Component {
public:
    static void Describe(Fields<ScenarioNavigationBonusChest>& fields);

private:
    void OnActivated() override;
    void OnFirstRun() override;
    void HandlePegDestruction(Peg::PegType type, Ref<Peg> peg);

    Ref<AudioClip> _bonusChestSound;
    int _bombsRemaining = 0;
};

}  // namespace Tarvo::Scenarios
