#pragma once

#include "platform/render/Screen.h"
#include "platform/scene/Component.h"

/// Tells when the display changes its resolution.
class DisplayManager : public Component {
public:
    static inline Event<> OnDisplayChanged;

private:
    void OnActivated() override { NoteDisplay(); }
    void OnUpdate() override;

    void NoteDisplay();

    Resolution _currentResolution;
};
