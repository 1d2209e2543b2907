#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

namespace Scenarios {

/// The chest of a treasure room.
class ChestScenarioController : public Component {
public:
    static constexpr int BOMB_CHESTS_ALLOWED_PER_AREA = 1;

    /// In the present act; saved with the map.
    static inline int& bombChestsOpened = ClassWide(0);
    /// Both speak of the next treasure room to start.
    static inline bool& isBonusChest = ClassWide(false);
    static inline bool& rareChestRequested = ClassWide(false);
};

}  // namespace Scenarios
