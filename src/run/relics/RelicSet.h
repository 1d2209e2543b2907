#pragma once

#include "run/relics/Relic.h"

namespace Relics {

/// A list of relics: all that the game has, or those that a class moves to another rarity.
class RelicSet : public Asset {
public:
    static void Describe(Fields<RelicSet>& fields);

    const std::vector<Ref<Relic>>& relics() const { return _relics; }
    void ClearList() { _relics.clear(); }

private:
    void OnLoaded() override;

    std::vector<Ref<Relic>> _relics;
};

}  // namespace Relics
