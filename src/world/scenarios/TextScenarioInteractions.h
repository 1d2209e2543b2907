#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

namespace Scenarios {

/// The panel on which a text scenario offers relics. It is a blocking window.
class TextScenarioInteractions : public Component {
public:
    static inline Event<> OnInteractionComplete;
    static inline bool& isOpen = ClassWide(false);
};

}  // namespace Scenarios
