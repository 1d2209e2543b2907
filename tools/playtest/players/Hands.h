#pragma once

#include "platform/input/Input.h"
#include "support/Harness.h"

class PachinkoBall;
class Selectable;

/// A player's hands on one device. All that they do reaches the game as that device's events, and takes frames.
class Hands {
public:
    enum class Device { MOUSE, TOUCH, KEYBOARD, GAMEPAD };

    Hands(Harness& game, Device device) : _game(game), _device(device) {}

    Device GetDevice() const { return _device; }
    bool UsePointer() const { return _device == Device::MOUSE || _device == Device::TOUCH; }

    /// Fiddles harmlessly with the device until the game has noticed it.
    void PickUpDevice();

    /// Works a control: by pointer, by its own key, or by walking the selection there. False when it is out of reach.
    bool Press(Ref<SceneObject> control);
    /// Clicks or taps, whatever the device.
    void PressScreen(Vec2 point);
    void PressWorld(Vec2 point);
    /// With the keyboard, or with the pad when that is the device.
    void Tap(ActionKey action, float direction = 1);

    /// Turns an aiming orb towards the direction, as nearly as the device and the game allow.
    void Aim(Ref<PachinkoBall> orb, Vec2 direction);
    void Fire(Ref<PachinkoBall> orb);
    void Shoot(Ref<PachinkoBall> orb, Vec2 direction) {
        Aim(orb, direction);
        Fire(orb);
    }

private:
    InputDevice ButtonDevice() const { return _device == Device::GAMEPAD ? InputDevice::Pad : InputDevice::Keyboard; }
    void Settle();
    bool PressOwnKey(const SceneObject& control);
    bool WalkSelectionTo(Ref<Selectable> target);
    void SteerAim(Ref<PachinkoBall> orb, Vec2 direction);
    void PressFireButton();

    Harness& _game;
    Device _device;
    Vec2 _aimPoint{0, 0};
};
