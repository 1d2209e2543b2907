#pragma once

#include "platform/scene/Component.h"

namespace NubbinUI {

/// The shop's offer to take one orb out of the deck, for a price.
class RemoveOrbButton : public Component {
public:
    /// The deck view has removed the chosen orb.
    void OrbRemoved();
};

}  // namespace NubbinUI
