/*
 * Registers the mask as a type, with no fields described here.
 */
#include "platform/ui/RectMask.h"

#include "platform/content/Fields.h"

REGISTER_TYPE(RectMask);
