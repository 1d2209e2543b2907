/*
 * Registers three locator types and adds no behaviour of its own.
 */
#include "common/Locators.h"

namespace NubbinUtils::Locators {

REGISTER_TYPE(BossHealthBarIconLocator);
REGISTER_TYPE(HealAnimLocator);
REGISTER_TYPE(UpcomingEnemyViewLocator);

}  // namespace NubbinUtils::Locators
