/*
 * Stores named values as strings on an object and has the texts on it and below it translated
 * again when one changes. Numbers are turned into strings first and then take the same path.
 */
#include "platform/text/TextParameters.h"

#include <fmt/core.h>

#include "platform/content/Fields.h"
#include "platform/text/Text.h"

void TextParameters::Describe(Fields<TextParameters>& fields) { fields.Add("values", &TextParameters::_values); }
REGISTER_TYPE(TextParameters);

const ParameterValues& TextParameters::Of(const SceneObject& object) {
    static const ParameterValues NONE;
    const auto parameters = object.Get<TextParameters>();
    return parameters ? parameters->_values : NONE;
}

void TextParameters::Set(std::string_view name, std::string value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(name));
    // A new name goes on even when its value is empty, since the name itself was missing until
    // now. Setting an equal value again costs no retranslation.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    for (const auto& text : Object().GetAllInChildren<Text>(Search::INCLUDE_INACTIVE)) text->Retranslate();
}

void TextParameters::Set(std::string_view name, int value) { Set(name, std::to_string(value)); }

void TextParameters::Set(std::string_view name, float value) { Set(name, fmt::format("{:.7g}", value)); }

std::string TextParameters::ValueOf(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? "" : found->second;
}
