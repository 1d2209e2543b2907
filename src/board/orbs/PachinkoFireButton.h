#pragma once

#include "platform/scene/Component.h"

/// The on-screen button that fires the orb.
class PachinkoFireButton : public Component {
public:
    static inline Event<> OnFireButtonPressed;

    static void Describe(Fields<PachinkoFireButton>& fields);

    void FireButton() const { OnFireButtonPressed(); }
};
