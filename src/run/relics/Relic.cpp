/*
 * Registers the Relic type and its fields under fixed names, so that they can be reached by name
 * through Describe.
 */
#include "run/relics/Relic.h"

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

namespace Relics {

void Relic::Describe(Fields<Relic>& fields) {
    fields.Add("locKey", &Relic::locKey)
        .Add("descMod", &Relic::descMod)
        .Add("sprite", &Relic::sprite)
        .Add("useSfx", &Relic::useSfx)
        .Add("effect", &Relic::effect)
        .Add("globalRarity", &Relic::globalRarity);
}
REGISTER_TYPE(Relic);

}  // namespace Relics
