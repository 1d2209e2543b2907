#pragma once

#include "platform/scene/Component.h"

/// Fades, or takes the input from, everything on and below its object. An alpha of 0 alone blocks no input.
class CanvasGroup final : public Component {
public:
    /// What all the enabled groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool catchesPointer = true;
    };

    static void Describe(Fields<CanvasGroup>& fields);
    static Effect EffectOn(const SceneObject& object);

    float alpha = 1;
    /// When false, the controls inside do not answer, but still stop the pointer.
    bool interactable = true;
    /// When false, the pointer passes through to what lies behind.
    bool catchesPointer = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
};
