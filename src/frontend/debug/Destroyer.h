#pragma once

#include "platform/scene/Component.h"

/// Marks a zone that takes any orb that enters it out of play.
class Destroyer : public Component {};
