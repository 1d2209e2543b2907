#pragma once

#include "platform/content/Asset.h"
#include "platform/core/Event.h"

/// A bounded number that many scenes share, such as the player's health.
class FloatVariable : public Asset {
public:
    static void Describe(Fields<FloatVariable>& fields);

    float Value() const { return _value; }
    /// Clamps, announces the change even when there is none, and gives the new value.
    float Add(float val);
    void AddVoid(float val) { Add(val); }
    float Subtract(float val) { return Add(-val); }
    /// Clamps, and announces nothing.
    void Set(float value) { _value = Clamped(value); }
    /// Neither clamps nor announces.
    void Reset() { _value = _initialValue; }

    /// The new value, then the old.
    Event<float, float> onValueChanged;
    float min = 0;

private:
    float Clamped(float value) const;

    float _initialValue = 0;
    Ref<FloatVariable> _maxVariable;
    float _value = 0;
};
