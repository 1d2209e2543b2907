/*
 * Describes and registers the deck asset, whose one field is its orb list.
 */
#include "run/deck/DeckData.h"

void DeckData::Describe(Fields<DeckData>& fields) { fields.Add("Balls", &DeckData::Balls); }
REGISTER_TYPE(DeckData);
