#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class Animator;
class Text;
class Tween;

namespace UI {

/// Highlights a button that is hovered or selected, and announces it for the hover sound.
class ButtonHandleHover : public Component, public HoverListener, public SelectionListener {
public:
    /// Gives the note, in semitones.
    static inline Event<int> OnUIButtonHover;

    static void Describe(Fields<ButtonHandleHover>& fields);

    int noteOffset = 0;
    /// Whether the text takes `swapColor`.
    bool changeStyle = true;
    /// Whether the button's animation plays only while it is highlighted.
    bool controlAnimation = true;
    /// Whether selection highlights; the pointer always does.
    bool highlight = true;
    Vec2 hoverScale{1, 1};
    bool onlyControllerSfx = false;
    Vec2 initialScale{1, 1};
    Color swapColor;
    /// Shown only while highlighted.
    std::vector<Ref<SceneObject>> toggleObjects;

    void Highlight();
    void UnHighlight(bool tween = true);

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    void OnCreated() override { EnsureSetUp(); }
    void OnDeactivated() override;

    void EnsureSetUp();
    void ShowLook(bool highlighted);
    void FindText();
    bool Scales() const;
    bool ControlsAnimator() const;
    Ref<Tween> ScaleTo(Vec2 scale);

    /// An answer in a conversation takes the selection when the pointer comes over it.
    bool _dialogueResponse = false;
    Ref<Text> _text;
    Color _origTextColor = Color::BLACK;
    Ref<Animator> _animator;
    float _cachedAnimSpeed = 1;
    bool _isSetUp = false;
    bool _hovering = false;
    /// False from a highlight until the button is back at `initialScale`.
    bool _isAtRest = true;
    Ref<Tween> _scaleTween;
};

/// Switches the highlights of a whole screen, while a menu lies over it.
class HoverManager : public Component {
public:
    static void Describe(Fields<HoverManager>& fields);

    void SetHover(bool status);
};

}  // namespace UI
