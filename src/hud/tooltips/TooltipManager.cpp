/*
 * Keeps one tooltip body for each of three kinds (orb, relic, status effect) and shows at most one
 * at a time. A Show method fills its body first and then hands it to SetupTooltip, which makes it
 * the current one and places it by its measured size. Without mouse control the body appears at
 * once; with it, OnUpdate counts the hover time and switches the body on. HideTooltip ends either
 * case and resets the wait. Events from attacks, the deck and scene loading keep the relic text
 * parameters and the visibility up to date in between.
 */
#include "hud/tooltips/TooltipManager.h"

#include "battle/attacks/AttackManager.h"
#include "battle/flow/BattleController.h"
#include "hud/tooltips/Tooltip.h"
#include "platform/text/TextParameters.h"
#include "platform/ui/Canvas.h"
#include "run/deck/DeckManager.h"
#include "run/relics/Relic.h"
#include "run/relics/RelicManager.h"

using Battle::Attacks::Attack;
using Battle::Attacks::AttackManager;
using NubbinUI::Tooltip;

void TooltipManager::Describe(Fields<TooltipManager>& fields) {
    fields.Add("_tooltipPrefab", &TooltipManager::_tooltipPrefab)
        .Add("_tooltipRelicPrefab", &TooltipManager::_tooltipRelicPrefab)
        .Add("_tooltipStatusEffectsPrefab", &TooltipManager::_tooltipStatusEffectsPrefab);
}
REGISTER_TYPE(TooltipManager);

void TooltipManager::OnCreated() {
    // A later instance destroys itself before it makes bodies or subscribes, so the static events
    // only ever reach the first one.
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossScenes();

    _tooltipOrb = Instantiate(_tooltipPrefab, {.parent = Object()});
    _tooltipRelic = Instantiate(_tooltipRelicPrefab, {.parent = Object()});
    _tooltipStatusEffects = Instantiate(_tooltipStatusEffectsPrefab, {.parent = Object()});
    // The relic body may be inactive or hold its parameters on an inactive child, so the search
    // includes those. The result can be null, which both parameter updates check.
    _relicDescParams = _tooltipRelic->GetInChildren<TextParameters>(Search::INCLUDE_INACTIVE);
    // OnUpdate and ShownTooltip dereference the current tooltip without a check, so it needs a
    // value before anything is shown.
    _currentTooltip = _tooltipOrb;
    HideTooltip();

    AttackManager::OnFireComplete.Add(this, &TooltipManager::UpdateRelicParamsOnAttack);
    DeckManager::onDeckSizeChanged.Add(this, &TooltipManager::UpdateDeckSizeParam);
    // This object outlives the scene, so a tooltip for something in the old scene has to be taken
    // down here.
    Scenes::OnLoaded.Add(this, &TooltipManager::HideTooltip);
}

void TooltipManager::OnUpdate() {
    if (!_mouseControl || _tooltipShowing) return;
    // The body appears on the first frame that finds the timer full, not on the one that fills it.
    // At 0.125 seconds a frame the timer reaches 0.375 on the third frame, and the fourth shows
    // the body.
    if (_tooltipTimer < HOVER_MOUSE_TIME) {
        _tooltipTimer += Time::Delta();
        return;
    }
    _currentTooltip->Object().SetActive(true);
    _tooltipShowing = true;
}

void TooltipManager::ShowTooltipOrb(Ref<Attack> attack, Vec2 position, Vec2 offset, bool followMousePos) {
    _tooltipOrb->Initialize(attack);
    SetupTooltip(_tooltipOrb, position, offset, followMousePos);
}

void TooltipManager::ShowTooltipOrbLocked(Ref<Attack> attack, Vec2 position, Vec2 offset, bool followMousePos) {
    _tooltipOrb->InitializeLocked(attack);
    SetupTooltip(_tooltipOrb, position, offset, followMousePos);
}

void TooltipManager::ShowTooltipRelic(Ref<Relics::Relic> relic, Vec2 position, Vec2 offset, bool followMousePos) {
    // Neither a battle's end nor a loaded run announces what it does to these.
    UpdateRelicParamsOnAttack();
    UpdateDeckSizeParam();
    _tooltipRelic->Initialize(*relic);
    SetupTooltip(_tooltipRelic, position, offset, followMousePos);
}

void TooltipManager::ShowTooltipRelicLocked(Ref<Relics::Relic> relic, Vec2 position, Vec2 offset, bool followMousePos) {
    _tooltipRelic->InitializeLocked(*relic);
    SetupTooltip(_tooltipRelic, position, offset, followMousePos);
}

void TooltipManager::ShowTooltipStatusEffect(Battle::StatusEffects::StatusEffectType type, Vec2 position, Vec2 offset,
                                             bool followMousePos) {
    _tooltipStatusEffects->Initialize(type);
    SetupTooltip(_tooltipStatusEffects, position, offset, followMousePos);
}

void TooltipManager::HideTooltip() {
    SwitchBodiesOff();
    _mouseControl = false;
    _tooltipShowing = false;
    _tooltipTimer = 0;
}

Ref<Tooltip> TooltipManager::ShownTooltip() const {
    // A body that still waits for the hover delay is current but inactive, and so counts as not
    // shown.
    return _currentTooltip->Object().IsActive() ? _currentTooltip : nullptr;
}

void TooltipManager::SwitchBodiesOff() {
    for (const auto& body : {_tooltipOrb, _tooltipRelic, _tooltipStatusEffects}) body->Object().SetActive(false);
}

void TooltipManager::SetupTooltip(Ref<Tooltip> tooltip, Vec2 position, Vec2 offset, bool mouseControl) {
    // When the kind stays the same the body is left as it is, so a visible tooltip is refilled and
    // moved without being switched off.
    if (tooltip != _currentTooltip) SwitchBodiesOff();
    _currentTooltip = tooltip;
    _mouseControl = mouseControl;
    if (!mouseControl) tooltip->Object().SetActive(true);
    MoveToPosition(*tooltip, position, offset);
}

void TooltipManager::MoveToPosition(Tooltip& tooltip, Vec2 targetPos, Vec2 offset) const {
    // The content has just changed, so the layout is forced now; otherwise the width and height
    // below could still be those of the previous text.
    Canvas::LayOutNow(tooltip.Object());
    tooltip.Object().SetPosition(Vec3(targetPos + offset, 0));

    const Vec2 room = Get<Canvas>()->Rect().Size();
    RectTransform& rect = RectTransform::Of(tooltip.Object());
    // Anchored y runs from 0 at the top down to negative values, hence the absolute value in the
    // test for the lower edge. With an offset of (1, -0.5) and a room of 1920 by 1080, a body of
    // 300 by 200 at (1800, -1000) overflows both ways and moves to (1498, -799.5).
    Vec2 corner = rect.AnchoredPosition();
    if (std::abs(corner.y) + tooltip.height() > room.y) corner.y += tooltip.height() - offset.y;
    if (std::abs(corner.x) + tooltip.width() > room.x) corner.x -= tooltip.width() + 2 * offset.x;
    // A body that fits on neither side still starts on the screen.
    rect.SetAnchoredPosition({std::max(corner.x, 0.0f), std::min(corner.y, 0.0f)});
}

void TooltipManager::UpdateRelicParamsOnAttack() {
    if (!_relicDescParams) return;
    // The previous damage can outlast its battle, so the damage alone does not decide whether
    // there is an echo to show.
    const bool echoes = BattleController::BattleActive && AttackManager::PreviousAttackDamage > 0;
    // Rounded down: if the factor were 0.5, a previous attack of 7 would show (+3).
    const int echo = Math::FloorToInt(AttackManager::PreviousAttackDamage * Relics::RelicManager::ECHO_CHAMBER_PERCENT);
    _relicDescParams->Set("ECHO_CURRENT_DMG", echoes ? fmt::format("(+{})", echo) : "");
}

void TooltipManager::UpdateDeckSizeParam() {
    if (_relicDescParams) _relicDescParams->Set("DECK_SIZE_HEAL_TOTAL", Relics::RelicManager::GetDeckSizeHealValue());
}
