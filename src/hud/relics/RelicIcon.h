#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class Image;
class RectTransform;
class Sprite;
class Text;
namespace Relics {
class Relic;
}

/// A relic's picture in the relic bar or on an offer. Hovered, tapped or selected, it asks for the relic's tooltip, and
/// all other icons dim.
class RelicIcon : public Component, public HoverListener, public SelectionListener, public CommandListener {
public:
    /// With the icon's rectangle and its `tooltipAnchor`.
    static inline Event<Ref<Relics::Relic>, Ref<RectTransform>, Vec2> ShowTooltip;
    /// True when it is because an icon is being switched off.
    static inline Event<bool> HideTooltip;

    static void Describe(Fields<RelicIcon>& fields);

    void SetRelic(Ref<Relics::Relic> shown);

    void SetCountdownText(std::string text);
    void HideCountdownText();
    /// Shows the full count of a countdown relic, and leaves any other as it is.
    void ResetCountdownText();

    void FadeIn(float seconds);
    /// Shrinks away and is destroyed.
    void Remove();
    /// The relic has fired.
    virtual void Flash();
    void ApplyGrayscale();
    void RemoveGrayscale();
    bool grayScaleActive() const;

    void OnPointerEnter() override { _isMouseOver = true; }
    void OnPointerExit() override;
    /// Selected by keys or pad, it explains itself until the selection moves on.
    void OnSelect() override;
    void OnDeselect() override;
    /// The bar's icons step through the bar, and give the selection back.
    void OnMove(MoveDirection direction) override;
    void OnSubmit() override;
    void OnCancel() override;

    Ref<Relics::Relic> relic;
    /// Where the tooltip is wanted. The relic bar takes it for an offset in the world.
    Vec2 tooltipAnchor{0.5f, 0.5f};
    float flashTime = 0.2f;
    float fadeTime = 0.6f;
    float hoverWaitTime = 0.2f;
    bool alwaysShowTooltip = false;
    /// Off for an offer whose screen shows the tooltip itself.
    bool shouldShowTooltip = true;
    /// Taken while another relic is explained.
    Color fadeColor;

protected:
    void OnActivated() override;
    Ref<Image> Picture() const;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnUpdate() override;

    Ref<Text> CountdownText() const;
    void OpenTooltipWhenDue();
    /// A tooltip that was asked for stays until the next press elsewhere.
    void OpenTooltip(bool asked);
    void CloseTooltip();
    void ForgetTooltip();
    void CheckDuplicateTooltip(Ref<Relics::Relic> explained);
    void RestoreColor(bool onDisable);
    void TintTo(Color picture, Color text);

    Color origColor;
    Color _textOrigColor;
    float _hoverTime = 0;
    bool _isMouseOver = false;
    bool _isShowingTooltip = false;
    /// Opened by a press, it stays until the next press elsewhere.
    bool _isShowingTooltipWithMouseInput = false;
    bool _queueCheckForHideTooltip = false;
};

namespace NubbinUI {

/// A relic icon that turns to its next picture each time the relic fires.
class AnimatedRelicIcon : public RelicIcon {
public:
    static void Describe(Fields<AnimatedRelicIcon>& fields);

    void Flash() override;

    std::vector<Ref<Sprite>> RelicAnimations;

private:
    void OnActivated() override;

    std::size_t _stateCounter = 0;
};

}  // namespace NubbinUI
