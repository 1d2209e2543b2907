#pragma once

#include "platform/scene/Component.h"

namespace Battle {
class PlayfieldMouseDetector;
}

namespace NubbinUI::ControllerSupport {

/// Shows the fire button's canvas while the board takes aim from a player who has to confirm each shot.
class ConditionalFireButton : public Component {
public:
    static void Describe(Fields<ConditionalFireButton>& fields);

    void UpdateFireButtonVisibility();

private:
    void OnActivated() override;

    /// The scene's, when none is given.
    Ref<Battle::PlayfieldMouseDetector> _mouseDetector;
};

}  // namespace NubbinUI::ControllerSupport
