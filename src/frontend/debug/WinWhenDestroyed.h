#pragma once

#include "platform/scene/Component.h"

/// Marks an enemy whose fall wins the battle.
class WinWhenDestroyed : public Component {};
