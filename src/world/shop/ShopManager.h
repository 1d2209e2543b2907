#pragma once

#include "platform/scene/Component.h"

namespace Scenarios::Shop {

/// Runs the shop's counter.
class ShopManager : public Component {
public:
    /// The player has left the counter.
    static inline Event<> OnExitShopClicked;
};

}  // namespace Scenarios::Shop
