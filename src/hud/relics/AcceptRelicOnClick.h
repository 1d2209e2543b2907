#pragma once

#include "platform/scene/Component.h"

namespace Relics {
class RelicManager;
}

/// Lets a button give the player the relic that its icon shows.
class AcceptRelicOnClick : public Component {
public:
    static void Describe(Fields<AcceptRelicOnClick>& fields);

    void AddRelic();

    Ref<Relics::RelicManager> relicManager;
};
