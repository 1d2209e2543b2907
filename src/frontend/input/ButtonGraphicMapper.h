#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

class Image;
class Sprite;
class Text;

/// One input drawn for the keyboard and for every family of pads, at rest and pressed.
class ControllerIconMapping : public Asset {
public:
    struct Pair {
        Ref<Sprite> normal, pressed;
    };

    static void Describe(Fields<ControllerIconMapping>& fields);

    Pair ForKeyboard() const { return {_keyboardIcon, _keyboardIconPressed}; }
    /// For the pads of the machine that the game runs on.
    Pair ForController() const;

private:
    Ref<Sprite> _switchIcon, _switchIconPressed;
    Ref<Sprite> _xboxIcon, _xboxIconPressed;
    Ref<Sprite> _psIcon, _psIconPressed;
    Ref<Sprite> _keyboardIcon, _keyboardIconPressed;
};

namespace UI {

/// The blinking glyph that tells which key or pad button works the thing beside it.
class ButtonGraphicMapper : public Component {
public:
    static void Describe(Fields<ButtonGraphicMapper>& fields);

    void UpdateInputType();
    void SetButtonsForController();

private:
    void OnActivated() override;
    void OnFirstRun() override { UpdateInputType(); }
    void OnUpdate() override;

    void ShowGlyph(bool primary);

    Ref<Text> _mouseText;
    Ref<Image> _mouseIcon;
    Ref<ControllerIconMapping> _controllerIconMapping;
    /// Seconds between the two glyphs; 0 for no blinking.
    float _animationFrameTime = 0.65f;

    Ref<Image> _image;
    ControllerIconMapping::Pair _glyphs;
    float _toggleTimer = 0;
    bool _isPrimary = true;
};

}  // namespace UI
