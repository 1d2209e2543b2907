#pragma once

#include "platform/scene/Component.h"

namespace Battle::Pachinko::BallBehaviours {

/// Refreshes the board when the orb's flight ends.
class RefreshBoardOnPachinkoExit : public Component {
public:
    void RequestRefresh();
};

}  // namespace Battle::Pachinko::BallBehaviours
