#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

/// Tells other components when its object is selected and deselected.
class SelectionEventListener : public Component, public SelectionListener {
public:
    Event<> OnSelectionEvent, OnDeselectionEvent;

    void OnSelect() override { OnSelectionEvent(); }
    void OnDeselect() override { OnDeselectionEvent(); }
};
