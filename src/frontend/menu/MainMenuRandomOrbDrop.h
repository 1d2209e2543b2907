#pragma once

#include "platform/scene/Component.h"

namespace NubbinUI::MainMenu {

/// The board of the main menu, which plays by itself.
class MainMenuRandomOrbDrop : public Component {
public:
    /// Asks for an orb to be dropped at that position.
    static inline Event<Vec2> OnPachinkoBallDropRequest;
    /// Asks for the popped pegs to come back.
    static inline Event<> RequestBoardReset;
};

}  // namespace NubbinUI::MainMenu
