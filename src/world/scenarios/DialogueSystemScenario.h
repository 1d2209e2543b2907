#pragma once

#include "platform/scene/Component.h"

namespace Tarvo::Scenarios {

/// The room of a text scenario: it runs the conversation, and then the shot that leaves the room.
class DialogueSystemScenario : public Component {
public:
    static inline Event<> OnOrbAccepted;
    static inline Event<> DialogueCurtainRemoved;
};

}  // namespace Tarvo::Scenarios
