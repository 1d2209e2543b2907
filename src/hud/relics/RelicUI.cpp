/*
 * Keeps a bar of relic icons in step with the relic events of the run, and lets keys or a pad walk
 * it. Later events find an icon in `icons` by its relic's effect, while the carousel holds the
 * icons in order and turns the pages. The walk borrows the selection: starting it stores what was
 * selected, browsing moves the selection, and stopping gives it back. Tooltip requests from relic
 * icons are passed on to the tooltip manager.
 */
#include "hud/relics/RelicUI.h"

#include "battle/attacks/AttackManager.h"
#include "battle/flow/BattleController.h"
#include "common/InputAction.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "hud/relics/RelicIcon.h"
#include "hud/tooltips/TooltipManager.h"
#include "hud/widgets/ImageCarousel.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "run/relics/Relic.h"
#include "run/relics/RelicManager.h"

using Battle::Attacks::AttackManager;
using Relics::Relic;
using Relics::RelicEffect;
using Relics::RelicManager;
using UI::ControllerInputManager;

namespace {

constexpr float FADE_IN_TIME = 0.5f;

}  // namespace

void AnimatedRelicLinkage::Describe(Fields<AnimatedRelicLinkage>& fields) {
    fields.Add("relicEffect", &AnimatedRelicLinkage::relicEffect).Add("iconPrefab", &AnimatedRelicLinkage::iconPrefab);
}

void RelicUI::Describe(Fields<RelicUI>& fields) {
    fields.Add("relicIconPrefab", &RelicUI::relicIconPrefab)
        .Add("animatedRelicLinkages", &RelicUI::animatedRelicLinkages)
        .Add("infoGlyph", &RelicUI::infoGlyph);
}
REGISTER_TYPE(RelicUI);

void RelicUI::OnCreated() {
    _audioSource = Get<AudioSource>();
    _imageCarousel = Get<NubbinUI::LoadoutManager::ImageCarousel>();
    // This has to come before activation, which already reads the carousel's elements to decide on
    // the glyph.
    _imageCarousel->Initialize();
}

void RelicUI::OnActivated() {
    Listen(RelicManager::OnRelicsReset, &RelicUI::RemoveAll);
    Listen(RelicManager::OnRelicAdded, &RelicUI::AddRelic);
    Listen(RelicManager::OnRelicRemoved, &RelicUI::RemoveRelic);
    Listen(RelicManager::OnRelicUsed, &RelicUI::UseRelic);
    Listen(RelicManager::OnRelicEnabled, &RelicUI::EnableRelic);
    Listen(RelicManager::OnRelicDisabled, &RelicUI::DisableRelic);
    Listen(RelicManager::OnCountdownDecremented, &RelicUI::UpdateRelicCountdown);
    Listen(AttackManager::OnFireComplete, &RelicUI::FireComplete);
    Listen(BattleController::OnBattleStarted, &RelicUI::ResetRelicsPage);
    Listen(BattleController::OnReloadStarted, &RelicUI::ClearEchoCounter);
    Listen(BattleController::OnBattleEnded, &RelicUI::ClearEchoCounter);
    Listen(RelicIcon::ShowTooltip, &RelicUI::ShowTooltip);
    Listen(RelicIcon::HideTooltip, &RelicUI::HideTooltip);
    Listen(PauseMenu::OnPauseToggled, [this](bool paused) {
        if (paused) StopBrowsing();
    });
    Listen(ControllerInputManager::OnInputTypeChanged, [this] {
        if (ControllerInputManager::IsPointerBased()) StopBrowsing();
    });
    Listen(Scenes::OnLoaded, [this](Ref<Scene>) { StopBrowsing(); });
    ShowInfoGlyph();
}

// The flags are static, so without this they would still report a walk after the bar is switched
// off.
void RelicUI::OnDeactivated() { browsing = wasBrowsingThisFrame = false; }

void RelicUI::OnUpdate() {
    // A window that opened over the walk, or an icon that went, has taken the selection.
    if (browsing && !BrowsedIcon()) StopBrowsing();
    // The check above comes first, so a press in the frame in which the walk lost its icon can
    // start a new walk instead of ending the old one.
    if (!Input::WasPressed(InputAction::RelicInfo)) return;
    if (browsing) {
        StopBrowsing();
    } else if (CanBrowse()) {
        StartBrowsing();
    }
}

bool RelicUI::CanBrowse() const {
    const auto canvas = GetInParents<Canvas>();
    return ControllerInputManager::primaryInputType != UI::InputType::Touch && !PauseMenu::Paused &&
           !NubbinUI::GameBlockingWindow::windowOpen() && canvas && canvas->IsEnabled() &&
           !_imageCarousel->Elements().empty();
}

void RelicUI::StartBrowsing() {
    const auto& shown = _imageCarousel->Elements();
    // The walk starts at the first icon of the page on show: page 2 with 10 icons a page gives
    // index 20. If the bar holds only 20 icons, the next line gives up before any state has
    // changed.
    const int first = _imageCarousel->currentPage * _imageCarousel->objectsPerPage;
    if (first < 0 || first >= std::ssize(shown) || !shown[first]) return;

    // Both must be read before the selection moves to the bar, or there would be nothing to give
    // back.
    _previouslySelected = Selection::Current();
    _previouslyRemembered = Selection::Last();
    browsing = wasBrowsingThisFrame = true;
    Selection::Set(shown[first]);
}

void RelicUI::Browse(const RelicIcon& from, int steps) {
    if (!browsing) return;
    const auto& shown = _imageCarousel->Elements();
    const auto at = std::ranges::find(shown, &from.Object());
    if (at == shown.end()) return;
    // Steps stop at the ends and do not wrap. With 12 icons, 5 steps on from index 10 give 15,
    // which is clamped to 11; from index 11 the target is the icon itself, and nothing happens.
    const int target = Math::Clamp(static_cast<int>(at - shown.begin()) + steps, 0, static_cast<int>(shown.size()) - 1);
    if (shown[target] == &from.Object() || !shown[target]) return;

    // The page turns first, so that the target is on the page on show when it is selected.
    // BrowsedIcon() accepts only an active icon, and the next update ends the walk without one.
    if (const int page = target / _imageCarousel->objectsPerPage; page != _imageCarousel->currentPage)
        _imageCarousel->ShowPage(page);
    Selection::Set(shown[target]);
}

void RelicUI::StopBrowsing() {
    // Several listeners and the update can ask for the end of the same walk; only the first call
    // gets past this line. The flag is also down before the selection moves back.
    if (!std::exchange(browsing, false)) return;
    // Whatever has taken the selection since keeps it.
    if (BrowsedIcon()) {
        Selection::Set(_previouslySelected);
        // This comes after Set, so the remembered object is the stored one whatever Set has
        // recorded.
        Selection::Remember(_previouslyRemembered);
    }
    Run(ForgetBrowsingAtEndOfFrame());
}

Ref<RelicIcon> RelicUI::BrowsedIcon() const {
    const auto selected = Selection::Current();
    const bool inBar = selected && std::ranges::count(_imageCarousel->Elements(), selected) > 0;
    return inBar && selected->IsActive() ? selected->Get<RelicIcon>() : nullptr;
}

Routine RelicUI::ForgetBrowsingAtEndOfFrame() {
    co_await EndOfFrame();
    // Copies the flag instead of clearing it: a walk that has started again within the same frame
    // stays marked.
    wasBrowsingThisFrame = browsing;
}

void RelicUI::ShowInfoGlyph() {
    if (infoGlyph) infoGlyph->SetActive(!_imageCarousel->Elements().empty());
}

Ref<RelicIcon> RelicUI::IconOf(RelicEffect effect) const {
    const auto found = icons.find(effect);
    return found == icons.end() ? nullptr : found->second;
}

void RelicUI::AddRelic(Ref<Relic> relic) {
    // An effect without a linkage gets the plain icon.
    const auto linkage = std::ranges::find(animatedRelicLinkages, relic->effect, &AnimatedRelicLinkage::relicEffect);
    const auto prefab = linkage == animatedRelicLinkages.end() ? relicIconPrefab : linkage->iconPrefab;

    const Ref<RelicIcon> icon = Instantiate(prefab, {.parent = Object()});
    icon->SetRelic(relic);
    icon->FadeIn(FADE_IN_TIME);
    // Does nothing when the effect already has an icon. The new one still joins the carousel, but
    // IconOf() goes on giving the first.
    icons.try_emplace(relic->effect, icon);
    _imageCarousel->AddElement(icon->Object());
    ShowInfoGlyph();
}

void RelicUI::RemoveRelic(Ref<Relic> relic) {
    const Ref<RelicIcon> icon = IconOf(relic->effect);
    if (!icon) return;
    // The icon leaves the map and the carousel before it shrinks away, so no later event or step
    // of the walk can reach it while it is fading.
    icons.erase(relic->effect);
    _imageCarousel->RemoveElement(icon->Object());
    icon->Remove();
    ShowInfoGlyph();
}

void RelicUI::RemoveAll() {
    icons.clear();
    _imageCarousel->Initialize();
    ShowInfoGlyph();
}

// The sound plays even for a relic without an icon. The count is reset after the flash, so a
// countdown relic shows its full count again once it has fired.
void RelicUI::UseRelic(Ref<Relic> relic) {
    if (const auto icon = IconOf(relic->effect)) {
        icon->Flash();
        icon->ResetCountdownText();
    }
    _audioSource->PlayOneShot(relic->useSfx);
}

void RelicUI::EnableRelic(Ref<Relic> relic) {
    if (const auto icon = IconOf(relic->effect)) icon->RemoveGrayscale();
}

void RelicUI::DisableRelic(Ref<Relic> relic) {
    if (const auto icon = IconOf(relic->effect)) icon->ApplyGrayscale();
}

void RelicUI::UpdateRelicCountdown(Ref<Relic> relic, int remaining) {
    if (const auto icon = IconOf(relic->effect)) icon->SetCountdownText(std::to_string(remaining));
}

void RelicUI::FireComplete() {
    // The constant is used as a plain factor, and the result is rounded down: a factor of 0.5
    // would turn 25 damage into an echo of 12.
    const int echo = Math::FloorToInt(AttackManager::PreviousAttackDamage * RelicManager::ECHO_CHAMBER_PERCENT);
    if (const auto icon = IconOf(RelicEffect::ALL_ATTACKS_ECHO)) icon->SetCountdownText(std::to_string(echo));
}

void RelicUI::ClearEchoCounter() {
    if (const auto icon = IconOf(RelicEffect::ALL_ATTACKS_ECHO)) icon->HideCountdownText();
}

void RelicUI::ResetRelicsPage() { _imageCarousel->ShowPage(0); }

void RelicUI::ShowTooltip(Ref<Relic> relic, Ref<RectTransform> icon, Vec2 anchorPoint) {
    TooltipManager::Instance->ShowTooltipRelic(relic, icon->Object().Position(), anchorPoint, true);
}

void RelicUI::HideTooltip() {
    // An icon also sends this while it is being switched off, when there may be no manager left to
    // tell.
    if (TooltipManager::Instance) TooltipManager::Instance->HideTooltip();
}
