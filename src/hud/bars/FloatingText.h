#pragma once

#include "platform/scene/Component.h"

class Text;
class Tween;

/// A word or number that rises for a moment. It is unseen until it is activated.
class FloatingText : public Component {
public:
    static void Describe(Fields<FloatingText>& fields);

    /// With `shouldDie` the object is destroyed at the end; otherwise it is switched off, which returns it to its pool.
    void Activate(bool shouldDie);
    void Activate(std::string text, bool shouldDie);
    void ActivateLocalized(std::string locKey, bool shouldDie);
    void SetColor(Color color);

    float timeToFade = 1;

protected:
    void OnCreated() override;
    void OnActivated() override { _startingPosition = Object().LocalPosition(); }
    void OnDeactivated() override;

    virtual void Move();
    void DieOrDeactivate();

    Ref<Text> _text;

private:
    /// The whole way that it travels, in its parent's units.
    Vec3 _velocity{0, 1, 0};
    Vec2 _startingPosition{0, 0};
    bool _shouldDie = false;
};

/// A floating text that hops to one side, shrinking and fading. It never returns to a pool.
class BouncingText : public FloatingText {
public:
    static void Describe(Fields<BouncingText>& fields);

private:
    void OnDeactivated() override;
    void Move() override;

    float _maxHeight = 1;
    float _maxWidth = 2;
    float _minWidth = 0.5f;
    float _endScale = 0.4f;
    std::vector<Ref<Tween>> _tweens;
};
