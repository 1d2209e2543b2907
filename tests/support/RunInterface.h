#pragma once

#include "support/Harness.h"

/// Adds what the first scenes leave behind for a whole run: the services, the tooltips and the header.
inline void PlaceRunInterface(Harness& game) {
    game.Place("{ Services: { base: GameServices }, Tooltips: { base: TooltipCanvas }, Header: { base: RunHeader } }");
}
