/*
 * Draws a relic as an icon and opens or closes its tooltip on hover, press or selection. The
 * tooltip is reached through two shared events, `ShowTooltip` and `HideTooltip`, which the icons
 * hear as well: when one shows its relic, those with other relics forget their own tooltip and
 * dim, and hiding brings the colours back. `SetRelic` has to come before `ResetCountdownText`,
 * which reads the relic's effect.
 */
#include "hud/relics/RelicIcon.h"

#include "hud/relics/RelicUI.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/relics/Relic.h"
#include "run/relics/RelicManager.h"

using Relics::RelicManager;

namespace {

constexpr float TINT_TIME = 0.35f;

}  // namespace

void RelicIcon::Describe(Fields<RelicIcon>& fields) {
    fields.Add("tooltipAnchor", &RelicIcon::tooltipAnchor)
        .Add("flashTime", &RelicIcon::flashTime)
        .Add("fadeTime", &RelicIcon::fadeTime)
        .Add("hoverWaitTime", &RelicIcon::hoverWaitTime)
        .Add("alwaysShowTooltip", &RelicIcon::alwaysShowTooltip)
        .Add("shouldShowTooltip", &RelicIcon::shouldShowTooltip)
        .Add("fadeColor", &RelicIcon::fadeColor);
}
REGISTER_TYPE(RelicIcon);

void RelicIcon::OnCreated() {
    // `RestoreColor` goes back to these colours, so they are taken before a tint can change them.
    origColor = Picture()->color;
    if (const auto text = CountdownText()) _textOrigColor = text->color;
}

void RelicIcon::OnActivated() {
    Listen(ShowTooltip,
           [this](Ref<Relics::Relic> explained, Ref<RectTransform>, Vec2) { CheckDuplicateTooltip(explained); });
    Listen(HideTooltip, &RelicIcon::RestoreColor);
}

void RelicIcon::OnDeactivated() {
    // Leaves the event before firing it, so that its own notice does not call this icon back; it
    // restores itself directly below.
    HideTooltip.Remove(this, &RelicIcon::RestoreColor);
    ForgetTooltip();
    // The flag reaches the other icons' `RestoreColor`, which then set their colours at once
    // instead of tinting back.
    HideTooltip(true);
    // Switched off, it would miss the notice that undoes its dimming.
    RestoreColor(true);
}

Ref<Image> RelicIcon::Picture() const { return Get<Image>(); }

Ref<Text> RelicIcon::CountdownText() const { return GetInChildren<Text>(); }

void RelicIcon::SetRelic(Ref<Relics::Relic> shown) {
    relic = shown;
    Picture()->sprite = relic->sprite;
    // `ResetCountdownText` turns the text on only for an effect with a countdown. Unless hidden
    // first, an icon reused for a relic without one would keep the old number.
    HideCountdownText();
    ResetCountdownText();
}

void RelicIcon::SetCountdownText(std::string text) {
    const Ref<Text> countdown = CountdownText();
    if (!countdown) return;
    countdown->SetEnabled(true);
    countdown->SetText(std::move(text));
}

void RelicIcon::HideCountdownText() {
    if (const auto countdown = CountdownText()) countdown->SetEnabled(false);
}

void RelicIcon::ResetCountdownText() {
    const auto fullCount = RelicManager::relicCountdownValues.find(relic->effect);
    if (fullCount != RelicManager::relicCountdownValues.end()) SetCountdownText(std::to_string(fullCount->second));
}

void RelicIcon::Remove() {
    const auto destroy = [this] { Object().Destroy(); };
    // Destroys the object whether the tween ends or is stopped, or a stopped one would leave a
    // half-shrunk icon behind.
    Tweens::Scale(Object(), 0.0f, fadeTime)->Then(this, destroy)->IfStopped(this, destroy);
}

void RelicIcon::Flash() {
    const Ref<Image> picture = Picture();
    // Unscaled, so it also plays while the time scale is 0. `TintTo` and `RestoreColor` stop the
    // picture's tweens, and a flash cut short that way still has to end at 0.
    Tweens::Field(picture, &Graphic::colorFactor, 0.0f, flashTime)->From(1.0f)->Unscaled()->IfStopped(this, [picture] {
        picture->colorFactor = 0;
    });
}

void RelicIcon::FadeIn(float seconds) {
    const Ref<Image> picture = Picture();
    Tweens::Fade(picture, 1, seconds)->From(0.0f)->IfStopped(this, [picture] { picture->color.a = 1; });
}

void RelicIcon::ApplyGrayscale() { Picture()->greyOut = 1; }

void RelicIcon::RemoveGrayscale() { Picture()->greyOut = 0; }

bool RelicIcon::grayScaleActive() const { return Picture()->greyOut > 0; }

void RelicIcon::OnUpdate() {
    if (!shouldShowTooltip) return;
    OpenTooltipWhenDue();

    // A frame after the press, by when the pointer has certainly entered whatever it is over.
    const bool wasPressed = std::exchange(_queueCheckForHideTooltip, Input::WasPointerPressed());
    // The exchange yields the last frame's press and stores this frame's: a press in frame 10 is
    // judged in frame 11.
    if (wasPressed && _isShowingTooltip && !_isMouseOver) CloseTooltip();
}

void RelicIcon::OpenTooltipWhenDue() {
    if (!relic || _isShowingTooltip || !(_isMouseOver || alwaysShowTooltip)) return;
    // Adds up scaled time, so the wait stands still while the time scale is 0, though a press
    // still opens the tooltip. With a wait of 0.5 and frames of 0.25 seconds it opens on the
    // second.
    _hoverTime += Time::Delta();
    const bool pressed = Input::WasPointerPressed();
    if (pressed || alwaysShowTooltip || _hoverTime >= hoverWaitTime) OpenTooltip(pressed);
}

void RelicIcon::OpenTooltip(bool asked) {
    _isShowingTooltip = true;
    _isShowingTooltipWithMouseInput = asked;
    // Hiding goes out before showing, or listeners would hear the hide last and close the tooltip
    // just opened.
    HideTooltip(false);
    ShowTooltip(relic, Get<RectTransform>(), tooltipAnchor);
}

void RelicIcon::OnSelect() {
    if (relic && shouldShowTooltip) OpenTooltip(true);
}

void RelicIcon::OnDeselect() {
    if (_isShowingTooltip) CloseTooltip();
}

void RelicIcon::OnMove(MoveDirection direction) {
    const auto bar = GetInParents<RelicUI>();
    if (!bar) return;
    // Vertical moves do nothing here; left browses by -1 and right by 1.
    if (direction == MoveDirection::LEFT || direction == MoveDirection::RIGHT)
        bar->Browse(*this, direction == MoveDirection::LEFT ? -1 : 1);
}

void RelicIcon::OnSubmit() {
    if (const auto bar = GetInParents<RelicUI>()) bar->StopBrowsing();
}

void RelicIcon::OnCancel() { OnSubmit(); }

void RelicIcon::OnPointerExit() {
    _hoverTime = 0;
    _isMouseOver = false;
    // A tooltip that came by waiting goes with the pointer. One asked for by a press or by
    // selection stays, until for instance a press elsewhere closes it.
    if (_isShowingTooltip && !alwaysShowTooltip && !_isShowingTooltipWithMouseInput) CloseTooltip();
}

void RelicIcon::CloseTooltip() {
    ForgetTooltip();
    HideTooltip(false);
}

// Resets this icon's state without firing `HideTooltip`, which would close the tooltip that
// another icon has just opened.
void RelicIcon::ForgetTooltip() {
    _hoverTime = 0;
    _isMouseOver = false;
    _isShowingTooltip = false;
    _isShowingTooltipWithMouseInput = false;
}

void RelicIcon::CheckDuplicateTooltip(Ref<Relics::Relic> explained) {
    // The icon that opened the tooltip hears its own event too, and has to keep its state and
    // colour.
    if (explained == relic) return;
    ForgetTooltip();
    // Left on, this would make `OpenTooltipWhenDue` open the icon's own tooltip again at the next
    // update and push the new one out.
    alwaysShowTooltip = false;
    TintTo(fadeColor, _textOrigColor.WithAlpha(fadeColor.a));
}

void RelicIcon::RestoreColor(bool onDisable) {
    // A tint that has barely begun can still compare equal to `origColor`. Stopping it first keeps
    // it from dimming the icon after the early return.
    Tweens::Stop(Picture());
    if (Picture()->color == origColor) return;
    if (!onDisable) {
        TintTo(origColor, _textOrigColor);
        return;
    }
    Picture()->color = origColor;
    if (const auto countdown = CountdownText()) {
        Tweens::Stop(countdown);
        countdown->color = _textOrigColor;
    }
}

void RelicIcon::TintTo(Color picture, Color text) {
    Tweens::Stop(Picture());
    Tweens::Tint(Picture(), picture, TINT_TIME);
    if (const auto countdown = CountdownText()) {
        Tweens::Stop(countdown);
        Tweens::Tint(countdown, text, TINT_TIME);
    }
}

namespace NubbinUI {

void AnimatedRelicIcon::Describe(Fields<AnimatedRelicIcon>& fields) {
    fields.Base<RelicIcon>().Add("RelicAnimations", &AnimatedRelicIcon::RelicAnimations);
}
REGISTER_TYPE(AnimatedRelicIcon);

void AnimatedRelicIcon::OnActivated() {
    RelicIcon::OnActivated();
    Picture()->sprite = RelicAnimations.at(0);
}

void AnimatedRelicIcon::Flash() {
    // Each flash moves on by one picture and wraps round: with 3 pictures, 2 is followed by 0.
    _stateCounter = (_stateCounter + 1) % RelicAnimations.size();
    Picture()->sprite = RelicAnimations.at(_stateCounter);
    RelicIcon::Flash();
}

}  // namespace NubbinUI
