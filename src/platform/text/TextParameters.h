#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/text/Strings.h"

/// The values for the `{[NAME]}` places in an object's texts. A `Text` that shows a term uses the nearest one on its
/// own object or above, and follows every change at once.
class TextParameters : public Component {
public:
    static void Describe(Fields<TextParameters>& fields);

    /// The values on that very object; none when it has no such component.
    static const ParameterValues& Of(const SceneObject& object);

    void Set(std::string_view name, std::string value);
    void Set(std::string_view name, int value);
    /// With a decimal point, and without one for a whole number.
    void Set(std::string_view name, float value);
    /// Empty for a name without a value.
    std::string ValueOf(std::string_view name) const;
    const ParameterValues& All() const { return _values; }

private:
    ParameterValues _values;
};
