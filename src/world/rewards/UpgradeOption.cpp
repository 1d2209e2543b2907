/*
 * Shows an orb on a button, announces clicks through a shared static event and explains the orb
 * after a short hover. Pointer entry and selection both start the hover; OnUpdate counts the time
 * and opens the shared tooltip, and StopHovering resets everything on exit, deselection or
 * deactivation. ShowTooltip opens a pooled box of the button's own instead. Both ways set
 * _isTooltipDisplaying, so HideTooltip can close either.
 */
#include "world/rewards/UpgradeOption.h"

#include "battle/attacks/Attack.h"
#include "common/ObjectPoolerDict.h"
#include "frontend/input/ControllerInputManager.h"
#include "hud/pause/PauseMenu.h"
#include "hud/tooltips/OrbInfoWidget.h"
#include "hud/tooltips/OrbUIUtils.h"
#include "hud/tooltips/TooltipManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace NubbinUI::PostBattle {

void UpgradeOption::Describe(Fields<UpgradeOption>& fields) {
    fields.Add("_widgetOffset", &UpgradeOption::_widgetOffset)
        .Add("_infoWidgetPrefab", &UpgradeOption::_infoWidgetPrefab)
        .Add("upgradeType", &UpgradeOption::upgradeType)
        .Add("orbDisplayImage", &UpgradeOption::orbDisplayImage)
        .Add("orbDisplayAnimator", &UpgradeOption::orbDisplayAnimator)
        .Add("_canCreateAnimator", &UpgradeOption::_canCreateAnimator)
        .Add("levelTextHolder", &UpgradeOption::levelTextHolder)
        .Add("_orbLevel2Sprite", &UpgradeOption::_orbLevel2Sprite)
        .Add("_orbLevel3Sprite", &UpgradeOption::_orbLevel3Sprite)
        .Method("ShowTooltip", &UpgradeOption::ShowTooltip);
}
REGISTER_TYPE(UpgradeOption);

void UpgradeOption::OnFirstRun() { Get<Button>()->onClick.Add(this, &UpgradeOption::OnClick); }

void UpgradeOption::OnDeactivated() {
    StopHovering();
    if (_orbInfoWidgetPool) _orbInfoWidgetPool->Object().Destroy();
    // ShowTooltip moved the box under the tooltip canvas, so it does not go with the pool's object
    // and needs its own call.
    if (_infoWidget) _infoWidget->Destroy();
}

void UpgradeOption::OnClick() {
    if (!PauseMenu::Paused) OnUpgradeOptionClicked(upgradeType, Object(), _specifiedOrb);
}

Ref<Battle::Attacks::Attack> UpgradeOption::attack() const {
    return _specifiedOrb ? _specifiedOrb->Get<Battle::Attacks::Attack>() : nullptr;
}

void UpgradeOption::SetSpecifiedOrb(Ref<SceneObject> orb) {
    _specifiedOrb = orb;
    // Null takes the orb away but leaves the picture, animator and badge as they were.
    if (!orb) return;
    ShowOrbAnimation();
    if (orbDisplayImage) ShowOrbPicture();
    if (levelTextHolder) ShowLevelBadge();
}

void UpgradeOption::ShowOrbAnimation() {
    const auto animator = _specifiedOrb->GetInChildren<Animator>();
    if (animator && animator->Animations()) {
        if (!orbDisplayAnimator && _canCreateAnimator) orbDisplayAnimator = Object().Add<Animator>();
        if (!orbDisplayAnimator) return;
        orbDisplayAnimator->SetEnabled(true);
        orbDisplayAnimator->SetAnimations(animator->Animations());
    } else if (orbDisplayAnimator) {
        // Forgets the animator as it is removed and notes that one was here, so that a later
        // animated orb gets a new one.
        std::exchange(orbDisplayAnimator, nullptr)->DestroyComponent();
        _canCreateAnimator = true;
    }
}

void UpgradeOption::ShowOrbPicture() {
    const auto look = UIUtils::OrbUIUtils::GetOrbVisuals(_specifiedOrb);
    orbDisplayImage->sprite = look.sprite;
    orbDisplayImage->color = look.color;
    orbDisplayImage->Object().SetLocalScale(Vec3(look.scale, look.scale, 1));
    Run(ResetSpriteAfterRemovingAnimator(look.sprite));
}

Routine UpgradeOption::ResetSpriteAfterRemovingAnimator(Ref<Sprite> sprite) {
    // The picture was set already, but is set again once the frame is over, in case the departing
    // animator has overwritten it. The sprite comes by value, so it outlasts the caller's local
    // copy.
    co_await EndOfFrame();
    orbDisplayImage->sprite = sprite;
}

void UpgradeOption::ShowLevelBadge() {
    // Saves the authored picture before the first overwrite. Otherwise a level 2 orb would replace
    // it, and a level 1 orb after that would show the wrong badge.
    if (!_orbLevel1Sprite) _orbLevel1Sprite = levelTextHolder->sprite;
    const int level = attack()->Level;
    levelTextHolder->Object().SetActive(level > 1 || attack()->NextLevelPrefab);
    levelTextHolder->sprite = level == 3 ? _orbLevel3Sprite : (level == 2 ? _orbLevel2Sprite : _orbLevel1Sprite);
}

void UpgradeOption::OnPointerEnter() {
    if (UI::ControllerInputManager::IsPointerBased()) _isHovered = _followMouse = true;
}

void UpgradeOption::OnSelect() {
    // A hover begun by the pointer goes on following the mouse when the button is selected as
    // well.
    if (!attack() || _isHovered) return;
    _isHovered = true;
    _followMouse = false;
}

void UpgradeOption::StopHovering() {
    _isHovered = false;
    _hoverTime = 0;
    HideTooltip();
}

void UpgradeOption::OnUpdate() {
    if (!_isHovered || _isTooltipDisplaying) return;
    _hoverTime += Time::Delta();
    // With frames of 0.04 seconds the eighth one reaches 0.32 and opens the tooltip. If
    // ShowTooltipNew turns the request down, the flag stays unset and the next frame asks again.
    if (_hoverTime >= HOVER_MOUSE_TIME) ShowTooltipNew(_followMouse);
}

void UpgradeOption::ShowTooltipNew(bool followMouse) {
    // A confirm button carries an orb too, but its panel has said it all.
    if (!attack() || !orbDisplayImage || !TooltipManager::Instance) return;
    _isTooltipDisplaying = true;
    TooltipManager::Instance->ShowTooltipOrb(attack(), Object().Position(), _widgetOffset, followMouse);
}

void UpgradeOption::ShowTooltip() {
    if (!attack()) return;
    if (!_orbInfoWidgetPool) _orbInfoWidgetPool = SceneObject::Create("OrbInfoWidgetPool")->Add<ObjectPoolerDict>();
    // Keeps OnUpdate from opening the shared tooltip on top of this box.
    _isTooltipDisplaying = true;
    _hoverTime = 0;
    _infoWidget = _orbInfoWidgetPool->InstantiateObject(_infoWidgetPrefab);
    _infoWidget->SetParent(Scenes::FindWithTag("TooltipCanvas"));
    _infoWidget->SetLocalScale(1);
    _infoWidget->SetActive(true);
    attack()->ClearBattleParameters();

    const auto widget = _infoWidget->Get<OrbDisplay::OrbInfoWidget>();
    widget->Initialize(attack());
    widget->MoveToPosition(Object().Position(), _widgetOffset);
}

void UpgradeOption::HideTooltip() {
    // Does nothing unless a tooltip is open. The flag does not tell which kind it is, so both are
    // closed below.
    if (!std::exchange(_isTooltipDisplaying, false)) return;
    _hoverTime = 0;
    if (_infoWidget) _infoWidget->SetActive(false);
    if (TooltipManager::Instance) TooltipManager::Instance->HideTooltip();
}

}  // namespace NubbinUI::PostBattle
