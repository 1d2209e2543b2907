/*
 * Compiles the text of an expression into a function that works it out from the variables it is
 * given. `Parser` goes over the source once: each method takes its part off the front of `_rest`
 * and returns a closure, and the closures nest as the grammar does. From `Either` down to
 * `Operand`, each level binds more tightly than the one before. Malformed text throws while
 * parsing, not when the expression is used.
 */
#include "platform/conversation/Expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <compare>
#include <span>
#include <stdexcept>

namespace {

using Value = const ConversationValue&;

struct Operator {
    std::string_view symbol;
    ConversationValue (*apply)(Value left, Value right);
};

// One text is enough to compare both sides as text: 10 < 9 is false, but '10' < 9 is true because
// "1" sorts before "9".
std::partial_ordering Compare(Value a, Value b) {
    if (a.IsText() || b.IsText()) return a.AsString() <=> b.AsString();
    return a.AsFloat() <=> b.AsFloat();
}

// `Chain` works out both sides before it calls `apply`, so `or` and `and` do not skip the right
// one.
constexpr Operator EITHER[] = {{"or", [](Value a, Value b) { return ConversationValue(a.AsBool() || b.AsBool()); }}};
constexpr Operator BOTH[] = {{"and", [](Value a, Value b) { return ConversationValue(a.AsBool() && b.AsBool()); }}};
// The first symbol that fits is taken, so `<=` must stand before `<`; otherwise `a <= 1` would
// leave "= 1", which is no operand.
constexpr Operator COMPARISONS[] = {
    {"==", [](Value a, Value b) { return ConversationValue(Compare(a, b) == 0); }},
    {"!=", [](Value a, Value b) { return ConversationValue(Compare(a, b) != 0); }},
    {"<=", [](Value a, Value b) { return ConversationValue(Compare(a, b) <= 0); }},
    {">=", [](Value a, Value b) { return ConversationValue(Compare(a, b) >= 0); }},
    {"<", [](Value a, Value b) { return ConversationValue(Compare(a, b) < 0); }},
    {">", [](Value a, Value b) { return ConversationValue(Compare(a, b) > 0); }},
};
constexpr Operator SUMS[] = {
    {"+", [](Value a, Value b) { return ConversationValue(a.AsFloat() + b.AsFloat()); }},
    {"-", [](Value a, Value b) { return ConversationValue(a.AsFloat() - b.AsFloat()); }},
};
constexpr Operator PRODUCTS[] = {{"*", [](Value a, Value b) { return ConversationValue(a.AsFloat() * b.AsFloat()); }}};

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Expression Constant(ConversationValue value) {
    return [value](const ConversationVariables&) { return value; };
}

/// Reads an expression by recursive descent, one method for each level of precedence.
class Parser {
public:
    explicit Parser(std::string_view source) : _source(source), _rest(source) {}

    Expression Whole() {
        Expression expression = Either();
        SkipSpaces();
        if (!_rest.empty()) Fail("an operator");
        return expression;
    }

private:
    Expression Either() { return Chain(EITHER, &Parser::Both); }
    Expression Both() { return Chain(BOTH, &Parser::Negation); }
    Expression Comparison() { return Chain(COMPARISONS, &Parser::Sum); }
    Expression Sum() { return Chain(SUMS, &Parser::Product); }
    Expression Product() { return Chain(PRODUCTS, &Parser::Operand); }

    Expression Negation() {
        // Sits above the comparisons, so `not a == b` negates the whole comparison. The recursion
        // permits `not not a`.
        if (!Take("not")) return Comparison();
        return [inner = Negation()](const ConversationVariables& variables) {
            return ConversationValue(!inner(variables).AsBool());
        };
    }

    // Groups from the left: `7 - 2 - 1` becomes (7 - 2) - 1 = 4. The right operand is parsed while
    // the closure is being made, and `next` may be kept because it points into the constant tables
    // above.
    Expression Chain(std::span<const Operator> operators, Expression (Parser::*operand)()) {
        Expression chain = (this->*operand)();
        while (const Operator* next = TakeOneOf(operators)) {
            chain = [left = chain, right = (this->*operand)(), next](const ConversationVariables& variables) {
                return next->apply(left(variables), right(variables));
            };
        }
        return chain;
    }

    Expression Operand() {
        if (Take("(")) return Bracketed();
        if (Take("'")) return Text();
        // Must come before `Variable`, which would take `true` and `false` as names.
        if (Take("true")) return Constant(true);
        if (Take("false")) return Constant(false);
        const bool startsWithLetter = !_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest.front()));
        return startsWithLetter ? Variable() : Number();
    }

    Expression Bracketed() {
        Expression inner = Either();
        if (!Take(")")) Fail("a closing bracket");
        return inner;
    }

    Expression Text() {
        // A text has no escapes and ends at the next quote. Spaces inside it are kept.
        const std::size_t length = _rest.find('\'');
        if (length == std::string_view::npos) Fail("a closing quote");
        const std::string text(_rest.substr(0, length));
        _rest.remove_prefix(length + 1);
        return Constant(text);
    }

    Expression Variable() {
        std::string name;
        for (; !_rest.empty() && IsNameCharacter(_rest.front()); _rest.remove_prefix(1)) name += _rest.front();
        // Looks the name up at each evaluation, so a later change of the variable is seen.
        return [name](const ConversationVariables& variables) { return variables.Get(name); };
    }

    Expression Number() {
        float number = 0;
        // Accepts a leading minus, so `-2` is a number, while `-x` fails. In `a -2` the minus has
        // already been taken as an operator by `Chain`.
        const auto [end, failure] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (failure != std::errc()) Fail("a variable, a number or a 'text'");
        _rest.remove_prefix(end - _rest.data());
        return Constant(number);
    }

    const Operator* TakeOneOf(std::span<const Operator> operators) {
        for (const Operator& candidate : operators) {
            if (Take(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    bool Take(std::string_view token) {
        SkipSpaces();
        if (!_rest.starts_with(token)) return false;
        const std::string_view after = _rest.substr(token.size());
        // Keeps `not` from matching the start of `notes`. Symbols such as `<` do not end in a name
        // character, so `a<b` needs no spaces.
        const bool beginsLongerName = IsNameCharacter(token.back()) && !after.empty() && IsNameCharacter(after.front());
        if (beginsLongerName) return false;
        _rest = after;
        return true;
    }

    void SkipSpaces() {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        // Counts from 1: for "a b" the parser stops with "b" left, and 3 - 1 + 1 gives character
        // 3.
        const std::size_t column = _source.size() - _rest.size() + 1;
        throw std::invalid_argument(fmt::format("expected {} at character {} of \"{}\"", expected, column, _source));
    }

    std::string_view _source;
    std::string_view _rest;
};

}  // namespace

// The result may outlive `source`, since the closures hold their own copies of names and texts.
Expression ParseExpression(std::string_view source) { return Parser(source).Whole(); }
