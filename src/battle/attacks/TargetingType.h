#pragma once

namespace Battle {

/// How an attack picks its victims.
enum class TargetingType { SINGLE = 0, AREA = 1, SPELL = 2 };

}  // namespace Battle
