/*
 * Picks the pair of sprites that fits the current input type and blinks between them.
 * ControllerIconMapping holds the pairs, and ButtonGraphicMapper copies the fitting one into
 * _glyphs when the input type changes. ShowGlyph is the one place that changes the sprite and
 * restarts the timer. OnActivated has to fetch the image before it calls UpdateInputType, which
 * writes to it.
 */
#include "frontend/input/ButtonGraphicMapper.h"

#include "frontend/input/ControllerInputManager.h"
#include "platform/core/Host.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

void ControllerIconMapping::Describe(Fields<ControllerIconMapping>& fields) {
    using Self = ControllerIconMapping;
    fields.Add("_switchIcon", &Self::_switchIcon)
        .Add("_switchIconPressed", &Self::_switchIconPressed)
        .Add("_xboxIcon", &Self::_xboxIcon)
        .Add("_xboxIconPressed", &Self::_xboxIconPressed)
        .Add("_psIcon", &Self::_psIcon)
        .Add("_psIconPressed", &Self::_psIconPressed)
        .Add("_keyboardIcon", &Self::_keyboardIcon)
        .Add("_keyboardIconPressed", &Self::_keyboardIconPressed);
}
REGISTER_TYPE(ControllerIconMapping);

ControllerIconMapping::Pair ControllerIconMapping::ForController() const {
    // The host decides, not the pad that is in use. A host other than the two consoles tested here
    // gets the _xbox pair.
    if (Host::Current == Host::Kind::SHAPES_CONSOLE) return {_psIcon, _psIconPressed};
    if (Host::Current == Host::Kind::HANDHELD_CONSOLE) return {_switchIcon, _switchIconPressed};
    return {_xboxIcon, _xboxIconPressed};
}

namespace UI {

void ButtonGraphicMapper::Describe(Fields<ButtonGraphicMapper>& fields) {
    using Self = ButtonGraphicMapper;
    fields.Add("_mouseText", &Self::_mouseText)
        .Add("_mouseIcon", &Self::_mouseIcon)
        .Add("_controllerIconMapping", &Self::_controllerIconMapping)
        .Add("_animationFrameTime", &Self::_animationFrameTime);
}
REGISTER_TYPE(ButtonGraphicMapper);

void ButtonGraphicMapper::OnActivated() {
    Listen(ControllerInputManager::OnInputTypeChanged, &ButtonGraphicMapper::UpdateInputType);
    _image = Get<Image>();
    UpdateInputType();
}

void ButtonGraphicMapper::UpdateInputType() {
    const InputType type = ControllerInputManager::primaryInputType;
    // The mouse shares the keyboard's pair. Touch and None match neither branch and leave the
    // previous glyphs in place.
    if (type == InputType::Mouse || type == InputType::Keyboard) _glyphs = _controllerIconMapping->ForKeyboard();
    if (type == InputType::Controller) SetButtonsForController();
    if (type != InputType::None) _image->SetEnabled(type != InputType::Touch);
    // Starting again with the normal sprite puts a new pair on screen at once, not at the next
    // blink.
    ShowGlyph(true);

    if (_mouseText) {
        _image->SetEnabled(false);
        _mouseText->Object().SetActive(type == InputType::Mouse);
    }
    if (_mouseIcon) _mouseIcon->SetEnabled(type == InputType::Mouse);
}

void ButtonGraphicMapper::SetButtonsForController() {
    _glyphs = _controllerIconMapping->ForController();
    if (_mouseIcon) _mouseIcon->SetEnabled(false);
}

void ButtonGraphicMapper::OnUpdate() {
    // A pair without a pressed sprite must not blink, or the image would lose its sprite at every
    // other toggle.
    if (!_image->IsEnabled() || _animationFrameTime <= 0 || !_glyphs.pressed) return;
    _toggleTimer -= Time::Delta();
    // ShowGlyph refills the timer in full, so with 0.65 a sprite stays until slightly more than
    // 0.65 seconds have passed.
    if (_toggleTimer < 0) ShowGlyph(!_isPrimary);
}

void ButtonGraphicMapper::ShowGlyph(bool primary) {
    _isPrimary = primary;
    _image->sprite = primary ? _glyphs.normal : _glyphs.pressed;
    _toggleTimer = _animationFrameTime;
}

}  // namespace UI
