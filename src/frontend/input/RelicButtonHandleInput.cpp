/*
 * Hover and selection both lead to Highlight, which moves the selection, places the arrow and
 * shows the relic's tooltip. Leaving the button or losing the selection leads to UnHighlight.
 * _hovering lets the pointer's highlight take precedence over one that comes from the selection.
 */
#include "frontend/input/RelicButtonHandleInput.h"

#include "frontend/input/Selection.h"
#include "hud/relics/RelicIcon.h"
#include "hud/tooltips/TooltipManager.h"
#include "platform/ui/Image.h"

namespace NubbinUI::ControllerSupport {

void RelicButtonHandleInput::Describe(Fields<RelicButtonHandleInput>& fields) {
    fields.Add("selectionArrow", &RelicButtonHandleInput::selectionArrow);
}
REGISTER_TYPE(RelicButtonHandleInput);

void RelicButtonHandleInput::StartFixAlignmentRoutine() { Run(FixAlignment()); }

// Only the button that holds the selection repeats its highlight, since the buttons share one
// tooltip.
Routine RelicButtonHandleInput::FixAlignment() {
    co_await EndOfFrame();
    if (Selection::Is(Object())) Highlight(!_hovering);
}

void RelicButtonHandleInput::OnSelect() {
    if (!_hovering) Highlight(false);
}

void RelicButtonHandleInput::OnPointerEnter() {
    Highlight(true);
    _hovering = true;
}

void RelicButtonHandleInput::OnPointerExit() {
    UnHighlight();
    _hovering = false;
}

// Moves an existing selection here but never creates one: with nothing selected, hovering leaves
// it so.
void RelicButtonHandleInput::Highlight(bool followMouse) {
    // First, because the button that loses the selection hides the tooltip and the arrow.
    if (Selection::Current()) Selection::Set(Object());

    if (selectionArrow) {
        SceneObject& arrow = selectionArrow->Object();
        // Only x follows the button; the arrow keeps its own height.
        arrow.SetPosition(Vec2(Object().Position().x, arrow.Position().y));
        selectionArrow->SetEnabled(true);
    }
    const auto icon = GetInChildren<RelicIcon>();
    if (icon->relic)
        TooltipManager::Instance->ShowTooltipRelic(icon->relic, icon->Object().Position(), icon->tooltipAnchor,
                                                   followMouse);
}

void RelicButtonHandleInput::UnHighlight() {
    if (TooltipManager::Instance) TooltipManager::Instance->HideTooltip();
    if (selectionArrow) selectionArrow->SetEnabled(false);
}

}  // namespace NubbinUI::ControllerSupport
