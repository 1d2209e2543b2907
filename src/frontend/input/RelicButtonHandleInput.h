#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class Image;

namespace NubbinUI::ControllerSupport {

/// Explains an offered relic while its button is hovered or selected.
class RelicButtonHandleInput : public Component, public HoverListener, public SelectionListener {
public:
    static void Describe(Fields<RelicButtonHandleInput>& fields);

    Ref<Image> selectionArrow;

    /// Shows the tooltip again once the buttons have been laid out.
    void StartFixAlignmentRoutine();

    void OnSelect() override;
    void OnDeselect() override { UnHighlight(); }
    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    void OnFirstRun() override { StartFixAlignmentRoutine(); }

    Routine FixAlignment();
    void Highlight(bool followMouse);
    void UnHighlight();

    bool _hovering = false;
};

}  // namespace NubbinUI::ControllerSupport
