#pragma once

#include "platform/scene/Component.h"

class TextParameters;
namespace Battle::Attacks {
class Attack;
}
namespace Battle::StatusEffects {
enum class StatusEffectType;
}
namespace NubbinUI {
class Tooltip;
}
namespace Relics {
class Relic;
}

/// Shows the one tooltip that explains an orb, a relic or a status. It is kept across scenes.
///
/// A tooltip's top left corner lies at `position` plus `offset`, both in the world, or on the other side of the point
/// when it would leave the screen. With `followMousePos` it appears only after a moment of hovering.
class TooltipManager : public Component {
public:
    static constexpr Vec2 TOOLTIP_DEFAULT_OFFSET{1, -0.5f};
    static constexpr float HOVER_MOUSE_TIME = 0.3f;

    static inline Ref<TooltipManager> Instance;

    static void Describe(Fields<TooltipManager>& fields);

    void ShowTooltipOrb(Ref<Battle::Attacks::Attack> attack, Vec2 position, Vec2 offset, bool followMousePos);
    void ShowTooltipOrbLocked(Ref<Battle::Attacks::Attack> attack, Vec2 position, Vec2 offset, bool followMousePos);
    void ShowTooltipRelic(Ref<Relics::Relic> relic, Vec2 position, Vec2 offset, bool followMousePos);
    void ShowTooltipRelicLocked(Ref<Relics::Relic> relic, Vec2 position, Vec2 offset, bool followMousePos);
    void ShowTooltipStatusEffect(Battle::StatusEffects::StatusEffectType type, Vec2 position, Vec2 offset,
                                 bool followMousePos);
    void HideTooltip();

    /// None while no tooltip is to be seen.
    Ref<NubbinUI::Tooltip> ShownTooltip() const;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void SetupTooltip(Ref<NubbinUI::Tooltip> tooltip, Vec2 position, Vec2 offset, bool mouseControl);
    void MoveToPosition(NubbinUI::Tooltip& tooltip, Vec2 targetPos, Vec2 offset) const;
    void SwitchBodiesOff();
    void UpdateRelicParamsOnAttack();
    void UpdateDeckSizeParam();

    Ref<NubbinUI::Tooltip> _tooltipPrefab, _tooltipRelicPrefab, _tooltipStatusEffectsPrefab;

    Ref<NubbinUI::Tooltip> _tooltipOrb, _tooltipRelic, _tooltipStatusEffects;
    Ref<NubbinUI::Tooltip> _currentTooltip;
    Ref<TextParameters> _relicDescParams;
    /// The current body waits for the hover delay.
    bool _mouseControl = false;
    /// That wait is over.
    bool _tooltipShowing = false;
    float _tooltipTimer = 0;
};
