#pragma once

#include "platform/scene/Component.h"

class SlotTrigger;
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
class RelicManager;
}

namespace Battle {

/// Makes the battle's slots what the relics say: multipliers, burning slots and a portal. It also holds a boss's inhale
/// zone.
class SpecialSlotController : public Component {
public:
    static inline Event<> PlaceInhaleZoneRequest;
    static inline Event<> RemoveInhaleZoneRequest;

    static void Describe(Fields<SpecialSlotController>& fields);

    Ref<Dedoruzur::DedoruzurManager> dedoruzurManager;
    Ref<Relics::RelicManager> relicManager;
    /// From left to right.
    std::vector<Ref<SlotTrigger>> slotTriggers;
    Color bottomPortalColor{0.8f, 0.35f, 0, 1};

private:
    void OnActivated() override;
    void OnFirstRun() override;

    void BattleTurnComplete();
    void SlotActivated(int index) const;
    Ref<SceneObject> InhaleZone() const;
    void MoveInhaleZone() const;
    void RemoveInhaleZone() const;

    std::vector<float> _slotMultipliersRelicAmounts{-2, -1, 1, 2, 2};
};

}  // namespace Battle
