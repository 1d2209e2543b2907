/*
 * Keeps a shared number within its limits and tells listeners about each Add.
 */
#include "run/data/FloatVariable.h"

#include <limits>

void FloatVariable::Describe(Fields<FloatVariable>& fields) {
    fields.Add("_initialValue", &FloatVariable::_initialValue)
        .Add("_maxVariable", &FloatVariable::_maxVariable)
        .Add("min", &FloatVariable::min)
        .Add("_value", &FloatVariable::_value)
        .Method("AddVoid", &FloatVariable::AddVoid)
        .Method("Subtract", &FloatVariable::Subtract)
        .Method("Set", &FloatVariable::Set)
        .Method("Reset", &FloatVariable::Reset);
}
REGISTER_TYPE(FloatVariable);

float FloatVariable::Add(float val) {
    const float oldValue = _value;
    // With min 0 and a value of 5, Subtract(8) stores 0, and listeners get 0 and 5.
    _value = Clamped(oldValue + val);
    onValueChanged(_value, oldValue);
    return _value;
}

float FloatVariable::Clamped(float value) const {
    // The upper limit is read afresh, so lowering it doesn't shrink the stored value until the
    // next Add or Set.
    return Math::Clamp(value, min, _maxVariable ? _maxVariable->Value() : std::numeric_limits<float>::max());
}
