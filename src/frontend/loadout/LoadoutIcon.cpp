/*
 * Shows an orb or a relic as an icon that can be clicked, raised and explained by a tooltip.
 * InitializeOrb or InitializeRelic must run first, since it sets isUnlocked, on which the click,
 * the lift, the colours and the choice of tooltip depend. The matching tooltip setup then connects
 * the pointer and selection events. Hovering and selection both raise the image through Lift.
 */
#include "frontend/loadout/LoadoutIcon.h"

#include "battle/attacks/Attack.h"
#include "common/ListExtensions.h"
#include "frontend/input/ControllerInputManager.h"
#include "hud/tooltips/OrbUIUtils.h"
#include "hud/tooltips/TooltipManager.h"
#include "hud/widgets/MouseOverDetector.h"
#include "hud/widgets/SelectionEventListener.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/relics/Relic.h"
#include "run/saving/PersistentPlayerData.h"

namespace NubbinUI::LoadoutManager {

using NubbinUtils::ListExtensions::Contains;
using Saving::PersistentPlayerData;

void ShowOrbOn(Image& image, Ref<SceneObject> orb) {
    const auto visuals = UIUtils::OrbUIUtils::GetOrbVisuals(orb);
    image.sprite = visuals.sprite;
    image.color = visuals.color;
    // Multiplies the scale that the image already has, so call this once per image: a scale of 0.5
    // applied twice would give 0.25.
    image.Object().SetLocalScale(image.Object().LocalScale() * visuals.scale);
    image.Rect().SetPivot(visuals.pivot);
}

void LoadoutIcon::Describe(Fields<LoadoutIcon>& fields) {
    fields.Add("text", &LoadoutIcon::text)
        .Add("button", &LoadoutIcon::button)
        .Add("image", &LoadoutIcon::image)
        .Add("dropShadow", &LoadoutIcon::dropShadow)
        .Add("lockedColor", &LoadoutIcon::lockedColor)
        .Add("isSelectable", &LoadoutIcon::isSelectable)
        .Add("_anchorPoint", &LoadoutIcon::_anchorPoint)
        .Add("_lift", &LoadoutIcon::_lift);
}
REGISTER_TYPE(LoadoutIcon);

void LoadoutIcon::InitializeOrb(Ref<SceneObject> orb, int amount) {
    _attack = orb->Get<Battle::Attacks::Attack>();
    isUnlocked = Contains(PersistentPlayerData::Instance()->UnlockedOrbs, _attack->locNameString);
    ShowOrbOn(*image, orb);
    if (dropShadow) {
        // ShowOrbOn overwrites the colour, so the shadow's own shade is saved and put back.
        const Color shade = dropShadow->color;
        ShowOrbOn(*dropShadow, orb);
        dropShadow->color = shade;
    }
    // Must follow ShowOrbOn, which would paint over the locked colour.
    ShowLockState();
    if (button && isUnlocked) button->onClick.Add(this, [this, orb] { OnOrbIconClicked(orb); });
    SetAmount(amount);
}

void LoadoutIcon::InitializeRelic(Ref<Relics::Relic> relic) {
    _relic = relic;
    isUnlocked = Contains(PersistentPlayerData::Instance()->UnlockedRelics, relic->effect);
    image->sprite = relic->sprite;
    image->color = Color::WHITE;
    if (dropShadow) dropShadow->sprite = relic->sprite;
    ShowLockState();
    if (button && isUnlocked) button->onClick.Add(this, [this, relic] { OnRelicIconClicked(relic); });
    SetAmount(0);
}

// An unlocked icon keeps the colour that the caller has set; only the factor is reset.
void LoadoutIcon::ShowLockState() {
    if (!isUnlocked) image->color = lockedColor;
    image->colorFactor = isUnlocked ? 0 : 1;
}

// Suits relics, whose normal colour is white; an orb's own colour would be lost. The factor of a
// used icon, 0.5, lies between 0 for an unlocked and 1 for a locked one.
void LoadoutIcon::SetUsed(bool on) {
    constexpr float HALF_FILLED = 0.5f;
    image->color = on ? lockedColor : Color::WHITE;
    image->colorFactor = on ? HALF_FILLED : 0;
    // A locked relic gets its locked colour and factor back after the white above.
    if (!on) ShowLockState();
}

void LoadoutIcon::SetAmount(int amount) {
    // 3 gives "x3"; 0 or less gives a blank text.
    if (text) text->SetText(amount > 0 ? fmt::format("x{0}", amount) : "");
}

void LoadoutIcon::OnPointerEnter() {
    if (!_selected && isSelectable) Lift(true);
}

void LoadoutIcon::OnPointerExit() {
    // A selected icon stays raised when the pointer leaves.
    if (!_selected) Lift(false);
}

void LoadoutIcon::FollowSelection(bool selected) {
    // With a pointer, hovering alone raises the icon; otherwise a click that selects it would keep
    // it raised after the pointer has gone.
    if (UI::ControllerInputManager::IsPointerBased()) return;
    _selected = selected;
    Lift(selected);
}

void LoadoutIcon::Lift(bool lifted) {
    // Locked icons and those without a shadow stay flat.
    if (!isUnlocked || !dropShadow) return;
    CalculatePositions();
    image->Rect().SetAnchoredPosition(lifted ? _imageOffsetPos : _imageStartPos);
}

void LoadoutIcon::CalculatePositions() {
    // Measures once, at the first lift or lowering, while the image is still at rest. Measured
    // again while raised, the start would move up: with a lift of 8, a rest position of 0 would
    // become 8 and the next lift would reach 16.
    if (std::exchange(_positionCalculated, true)) return;
    _imageStartPos = image->Rect().AnchoredPosition();
    _imageOffsetPos = _imageStartPos + _lift;
}

// Takes the orb's or the relic's methods, so both kinds share this wiring. The pointer's tooltip
// follows it, while the selection's stays at the icon.
void LoadoutIcon::SetupTooltipEvents(void (LoadoutIcon::*show)(bool followPointer), void (LoadoutIcon::*select)()) {
    const auto pointer = Get<UIUtils::MouseOverDetectorPointerHandler>();
    pointer->OnPointerEntered.Add(this, [this, show] { (this->*show)(true); });
    pointer->OnPointerExited.Add(this, &LoadoutIcon::HideTooltip);

    const auto selection = Get<SelectionEventListener>();
    selection->OnSelectionEvent.Add(this, select);
    selection->OnDeselectionEvent.Add(this, &LoadoutIcon::HideTooltip);
}

// A finger cannot hover, so its tap shows the tooltip as a selection does.
void LoadoutIcon::ShowTooltipControllerOrb() {
    // With the mouse, hovering already shows the tooltip, and a click that selects the icon must
    // not replace it with one that stands still.
    if (UI::ControllerInputManager::primaryInputType != UI::InputType::Mouse) ShowTooltipOrb(false);
}

void LoadoutIcon::ShowTooltipControllerRelic() {
    if (UI::ControllerInputManager::primaryInputType != UI::InputType::Mouse) ShowTooltipRelic(false);
}

void LoadoutIcon::ShowTooltipOrb(bool followPointer) {
    _attack->UpdateBattleParameters();
    // Both methods have the same signature, so the lock decides only which one is called.
    const auto show = isUnlocked ? &TooltipManager::ShowTooltipOrb : &TooltipManager::ShowTooltipOrbLocked;
    (*TooltipManager::Instance.*show)(_attack, Object().Position(), _anchorPoint, followPointer);
}

void LoadoutIcon::ShowTooltipRelic(bool followPointer) {
    const auto show = isUnlocked ? &TooltipManager::ShowTooltipRelic : &TooltipManager::ShowTooltipRelicLocked;
    (*TooltipManager::Instance.*show)(_relic, Object().Position(), _anchorPoint, followPointer);
}

void LoadoutIcon::HideTooltip() { TooltipManager::Instance->HideTooltip(); }

}  // namespace NubbinUI::LoadoutManager
