#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// A flag, a number or a text that a conversation can test and show. An unset one is false, 0 and empty.
class ConversationValue {
public:
    ConversationValue() = default;
    ConversationValue(bool flag) : _value(flag) {}
    ConversationValue(int number) : _value(static_cast<float>(number)) {}
    ConversationValue(float number) : _value(number) {}
    ConversationValue(std::string text) : _value(std::move(text)) {}
    ConversationValue(const char* text) : _value(std::string(text)) {}

    bool IsText() const { return std::holds_alternative<std::string>(_value); }

    /// False for false, 0 and the empty text.
    bool AsBool() const;
    /// A flag counts as 0 or 1, a text as 0.
    float AsFloat() const;
    /// Whole numbers print without a fraction.
    std::string AsString() const;

private:
    std::variant<std::monostate, bool, float, std::string> _value;
};

/// The named values that the game and its conversations share.
class ConversationVariables {
public:
    void Set(std::string_view name, ConversationValue value);
    ConversationValue Get(std::string_view name) const;

    /// Replaces every `{[name]}` in a text with that variable's value.
    std::string FillIn(std::string_view text) const;

private:
    std::map<std::string, ConversationValue, std::less<>> _values;
};
