#pragma once

#include "platform/scene/Component.h"

/// A panel that its own close button switches off.
class UIControlsSelf : public Component {
public:
    static inline Event<> OnClosePressed;

    static void Describe(Fields<UIControlsSelf>& fields);

    void Close();
};
