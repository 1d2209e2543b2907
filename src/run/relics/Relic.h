#pragma once

#include "platform/content/Asset.h"
#include "run/relics/RelicEffect.h"
#include "run/relics/RelicRarity.h"

class AudioClip;
class Sprite;

namespace Relics {

/// A keepsake that changes a rule for the rest of the run. Like every asset it is compared by identity.
class Relic : public Asset {
public:
    static constexpr const char* RELIC_LOCKED_BASE_KEY = "Menu/locked_relic_description";

    static void Describe(Fields<Relic>& fields);

    std::string nameKey() const { return "Relics/" + locKey + "_name"; }
    std::string descKey() const { return "Relics/" + locKey + "_desc" + descMod; }
    std::string lockedInfoKey() const { return descKey() + "_locked"; }

    std::string locKey;
    /// Picks a variant of the description.
    std::string descMod;
    Ref<Sprite> sprite;
    Ref<AudioClip> useSfx;
    RelicEffect effect = RelicEffect::NONE;
    /// Holds unless a class overrides it.
    RelicRarity globalRarity = RelicRarity::NONE;
};

}  // namespace Relics
