#pragma once

#include "platform/core/Ref.h"

class DeckManager;
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
class RelicManager;
}
namespace Battle {
class PlayerHealthController;
}
namespace Battle::StatusEffects {
class PlayerStatusEffectController;
}

namespace Battle::Attacks {

class AttackManager;

/// Everything that an orb's damage can depend on. Outside battle only the first three are set, and on an orb that was
/// never initialised none is.
struct AttackContext {
    Ref<DeckManager> deckManager;
    Ref<Relics::RelicManager> relicManager;
    Ref<Dedoruzur::DedoruzurManager> dedoruzurManager;
    Ref<AttackManager> attackManager;
    Ref<PlayerHealthController> playerHealthController;
    Ref<StatusEffects::PlayerStatusEffectController> playerStatusEffectController;
};

}  // namespace Battle::Attacks
