#pragma once

#include "platform/content/Call.h"
#include "platform/ui/Selectable.h"

/// A control that acts when clicked, tapped or submitted.
class Button : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    /// Raising it directly, `onClick()`, runs the listeners whether or not the button is usable.
    BoundEvent<> onClick;

    /// Presses the button as a key would: it gives and raises `onClick`, if it is usable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnSubmit() override { Click(); }
};
