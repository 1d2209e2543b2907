#pragma once

namespace Relics {

/// Where a relic can be found; also the kind of reward that a battle gives. `NONE` relics come from scenarios only.
enum class RelicRarity { NONE = 0, COMMON = 1, RARE = 2, BOSS = 3, UNAVAILABLE = 4 };

}  // namespace Relics
