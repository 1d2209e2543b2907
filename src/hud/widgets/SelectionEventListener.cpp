/*
 * Registers the component, whose header relays selection callbacks as events.
 */
#include "hud/widgets/SelectionEventListener.h"

REGISTER_TYPE(SelectionEventListener);
