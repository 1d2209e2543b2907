/*
 * Converts values between flag, number and text, keeps them by name and puts them into texts. An
 * unknown name yields an unset value, so neither conditions nor `FillIn` need a case for it.
 */
#include "platform/conversation/ConversationVariables.h"

#include <fmt/format.h>

// Only emptiness counts for a text, so the texts "false" and "0" are true.
bool ConversationValue::AsBool() const { return IsText() ? !AsString().empty() : AsFloat() != 0; }

float ConversationValue::AsFloat() const {
    if (const float* number = std::get_if<float>(&_value)) return *number;
    if (const bool* flag = std::get_if<bool>(&_value)) return *flag ? 1 : 0;
    return 0;
}

std::string ConversationValue::AsString() const {
    if (const std::string* text = std::get_if<std::string>(&_value)) return *text;
    // Six significant digits remain: 2.50 prints as "2.5", but 1234567 as "1.23457e+06".
    if (const float* number = std::get_if<float>(&_value)) return fmt::format("{:g}", *number);
    if (const bool* flag = std::get_if<bool>(&_value)) return *flag ? "true" : "false";
    return {};
}

void ConversationVariables::Set(std::string_view name, ConversationValue value) {
    _values.insert_or_assign(std::string(name), std::move(value));
}

ConversationValue ConversationVariables::Get(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? ConversationValue() : found->second;
}

std::string ConversationVariables::FillIn(std::string_view text) const {
    constexpr std::string_view OPEN = "{[";
    constexpr std::string_view CLOSE = "]}";
    std::string filled;
    while (true) {
        const std::size_t open = text.find(OPEN);
        // If there is no opening, this search starts at `npos` and fails too, so one test covers
        // both.
        const std::size_t close = text.find(CLOSE, open);
        if (close == std::string_view::npos) return filled.append(text);

        const std::size_t name = open + OPEN.size();
        filled.append(text.substr(0, open)).append(Get(text.substr(name, close - name)).AsString());
        // Goes on behind the closing mark, so a value that itself contains `{[name]}` is not
        // filled in again.
        text.remove_prefix(close + CLOSE.size());
    }
}
