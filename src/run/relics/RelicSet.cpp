/*
 * Registers a list of relics as an asset and warns on loading when it holds duplicates, which stay
 * in it.
 */
#include "run/relics/RelicSet.h"

#include "common/ListExtensions.h"

namespace Relics {

void RelicSet::Describe(Fields<RelicSet>& fields) { fields.Add("_relics", &RelicSet::_relics); }
REGISTER_TYPE(RelicSet);

void RelicSet::OnLoaded() {
    if (NubbinUtils::ListExtensions::HasDuplicates(_relics))
        Log::Warning("Relic Set {} contains duplicate items.", Name());
}

}  // namespace Relics
